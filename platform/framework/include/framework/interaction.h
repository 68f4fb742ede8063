#pragma once
// The interaction service: every message box and modal dialog of the suite goes through here, so
// that tests can answer them through a responder and no test ever waits on a window.

#include <QString>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace framework {

// Message-box types and results, with the framework's values.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned type = MB_OK;
    QWidget* owner = nullptr;  // none: the window it opens over (the active or main window)
};

// Answers interactions in place of the user. A test installs one; the program runs without.
class Responder {
public:
    virtual ~Responder() = default;
    // Returns the button pressed (IDOK, IDYES, ...).
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // The dialog is built and its data set up, not shown. The responder may fill its controls and
    // must return the code the dialog would close with (IDOK, IDCANCEL, or the dialog's own).
    virtual int modalDialog(QDialog& dialog) = 0;
    // A pop-up menu, its items' states already set: the item chosen, or nullptr when the menu
    // is closed without a choice.
    virtual QAction* popupMenu(QMenu& menu, const QPoint& screenPoint);
};

class InteractionService {
public:
    // Installs a responder (nullptr: real windows again); returns the previous one.
    static Responder* setResponder(Responder* responder);
    static Responder* responder();

    // The application's caption, used by message boxes that give none of their own.
    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();

    static int messageBox(const MessageBoxRequest& request);
    // Runs a dialog modally, or hands it to the responder; returns its result code. A dialog
    // without a parent is first owned by the window it opens over, and opens centred on it.
    static int runModal(QDialog& dialog);
    // Tracks a pop-up menu at a screen point, or hands it to the responder; the item chosen.
    static QAction* trackPopupMenu(QMenu& menu, const QPoint& screenPoint);
};

// The framework's message box: the application's caption, the given type.
int AfxMessageBox(const QString& text, unsigned type = MB_OK);
// A message box with its own caption and owner.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type = MB_OK);

}  // namespace framework
