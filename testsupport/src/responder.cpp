#include "testsupport/responder.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace testsupport {

ScriptedResponder::ScriptedResponder()
    : m_previous(framework::InteractionService::setResponder(this)) {}

ScriptedResponder::~ScriptedResponder() {
    framework::InteractionService::setResponder(m_previous);
}

void ScriptedResponder::answerMessage(int button) {
    m_messageAnswers.push_back(button);
}

void ScriptedResponder::answerDialog(std::function<int(QDialog&)> fill) {
    m_dialogAnswers.push_back(std::move(fill));
}

void ScriptedResponder::answerMenu(std::function<QAction*(QMenu&)> pick) {
    m_menuAnswers.push_back(std::move(pick));
}

void ScriptedResponder::answerMessagesAlways(int button) {
    m_always = button;
}

QStringList ScriptedResponder::messageTexts() const {
    QStringList out;
    for (const auto& m : m_messages) out << m.text;
    return out;
}

int ScriptedResponder::messageBox(const framework::MessageBoxRequest& request) {
    m_messages.push_back({request.text, request.caption, request.type});
    if (!m_messageAnswers.empty()) {
        const int answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        return answer;
    }
    if (m_always) return *m_always;
    ADD_FAILURE() << "message box nobody expected: " << request.text.toStdString();
    return framework::IDCANCEL;
}

int ScriptedResponder::modalDialog(QDialog& dialog) {
    m_dialogs << QString::fromLatin1(dialog.metaObject()->className());
    if (!m_dialogAnswers.empty()) {
        auto fill = std::move(m_dialogAnswers.front());
        m_dialogAnswers.pop_front();
        return fill(dialog);
    }
    ADD_FAILURE() << "modal dialog nobody expected: " << dialog.metaObject()->className();
    return framework::IDCANCEL;
}

}  // namespace testsupport

namespace testsupport {

QAction* ScriptedResponder::popupMenu(QMenu& menu, const QPoint& screenPoint) {
    ShownMenu shown;
    shown.screenPoint = screenPoint;
    for (const QAction* action : menu.actions()) {
        shown.texts << (action->isSeparator() ? QString() : action->text());
        shown.enabled.push_back(action->isEnabled());
    }
    m_menus.push_back(shown);
    if (!m_menuAnswers.empty()) {
        auto pick = std::move(m_menuAnswers.front());
        m_menuAnswers.pop_front();
        return pick(menu);
    }
    ADD_FAILURE() << "pop-up menu nobody expected: " << menu.title().toStdString();
    return nullptr;
}

}  // namespace testsupport
