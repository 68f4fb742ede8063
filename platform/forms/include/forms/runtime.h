#pragma once
// What a forms program takes from its runtime besides forms and controls: the application's
// title and version, message boxes and input boxes that carry the title when they have no
// caption of their own, and keystrokes sent to the control that has the focus. Boxes go through
// the interaction service.

#include "framework/interaction.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QWidget;

namespace forms {

// Message-box buttons and icons, and the answers; the values are the framework's.
enum : unsigned {
    vbOKOnly = framework::MB_OK,
    vbYesNo = framework::MB_YESNO,
    vbCritical = framework::MB_ICONSTOP,
    vbQuestion = framework::MB_ICONQUESTION,
    vbExclamation = framework::MB_ICONEXCLAMATION,
    vbInformation = framework::MB_ICONINFORMATION,
};
enum : int {
    vbOK = framework::IDOK,
    vbCancel = framework::IDCANCEL,
    vbYes = framework::IDYES,
    vbNo = framework::IDNO
};

// The application: its title (the caption of boxes without one) and its version.
struct App {
    static void SetTitle(const QString& title);
    static QString Title();
    static int Major;
    static int Minor;
    static int Revision;
};

// A message box; an empty title gives the application's.
int MsgBox(const QString& prompt, unsigned buttons = vbOKOnly, const QString& title = {});

// The input box: a prompt, a text box and Aceptar and Cancelar. Tests find its text box by
// its object name "txtRespuesta".
class InputBoxDialog : public QDialog {
    Q_OBJECT
public:
    InputBoxDialog(const QString& prompt, const QString& title, const QString& defaultText,
                   QWidget* owner);
    QString Text() const;
    void SetText(const QString& text);

private:
    QLineEdit* m_text;
};

// The typed answer, or the empty text when the box was cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// Gives a control the focus; keystrokes sent later go to it while no other control of an
// active window has the focus.
void SetFocus(QWidget* control);
QWidget* FocusTarget();

// Sends keystrokes to the control that has the focus, at once: characters as typed, "^" Ctrl,
// "+" Shift, "%" Alt before a character, and {ENTER}, {TAB}, {ESC}, {BACKSPACE}, {DELETE},
// {HOME}, {END}, {LEFT}, {RIGHT}, {UP}, {DOWN} and {^} {+} {%} {{} {}}.
void SendKeys(const QString& keys);

}  // namespace forms
