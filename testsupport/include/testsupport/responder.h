#pragma once
// A responder for the interaction service that answers from a script the test writes, and
// records what was shown. An interaction nobody expected fails the test and is cancelled.

#include "framework/interaction.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

struct ShownMessage {
    QString text;
    QString caption;
    unsigned type;
};

// A pop-up menu as it was shown: its items' texts (separators empty) and enabled states.
struct ShownMenu {
    QStringList texts;
    std::vector<bool> enabled;
    QPoint screenPoint;
};

class ScriptedResponder : public framework::Responder {
public:
    // Installs itself on construction and puts the previous responder back on destruction.
    ScriptedResponder();
    ~ScriptedResponder() override;

    // The next message box is answered with `button`.
    void answerMessage(int button);
    // The next modal dialog is handed to `fill`, which may set its controls and returns its code.
    void answerDialog(std::function<int(QDialog&)> fill);
    // The next pop-up menu is handed to `pick`, which returns the item chosen or nullptr.
    void answerMenu(std::function<QAction*(QMenu&)> pick);
    // Every interaction without a scripted answer gets this one instead of failing the test.
    void answerMessagesAlways(int button);

    const std::vector<ShownMessage>& messages() const { return m_messages; }
    QStringList messageTexts() const;
    QStringList dialogClasses() const { return m_dialogs; }
    const std::vector<ShownMenu>& menus() const { return m_menus; }
    bool allAnswersUsed() const {
        return m_messageAnswers.empty() && m_dialogAnswers.empty() && m_menuAnswers.empty();
    }

    int messageBox(const framework::MessageBoxRequest& request) override;
    int modalDialog(QDialog& dialog) override;
    QAction* popupMenu(QMenu& menu, const QPoint& screenPoint) override;

private:
    framework::Responder* m_previous;
    std::deque<int> m_messageAnswers;
    std::deque<std::function<int(QDialog&)>> m_dialogAnswers;
    std::optional<int> m_always;
    std::deque<std::function<QAction*(QMenu&)>> m_menuAnswers;
    std::vector<ShownMessage> m_messages;
    std::vector<ShownMenu> m_menus;
    QStringList m_dialogs;
};

}  // namespace testsupport
