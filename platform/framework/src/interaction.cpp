#include "framework/interaction.h"

#include "framework/app.h"
#include "framework/frame.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace framework {
namespace {

Responder* g_responder = nullptr;
QString g_title;

struct Button {
    int id;
    QMessageBox::ButtonRole role;
    const char* text;
};

QList<Button> buttonsFor(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, QMessageBox::AcceptRole, "Aceptar"},
                    {IDCANCEL, QMessageBox::RejectRole, "Cancelar"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, QMessageBox::RejectRole, "&Anular"},
                    {IDRETRY, QMessageBox::AcceptRole, "&Reintentar"},
                    {IDIGNORE, QMessageBox::AcceptRole, "&Omitir"}};
        case MB_YESNOCANCEL:
            return {{IDYES, QMessageBox::YesRole, "&Sí"},
                    {IDNO, QMessageBox::NoRole, "&No"},
                    {IDCANCEL, QMessageBox::RejectRole, "Cancelar"}};
        case MB_YESNO:
            return {{IDYES, QMessageBox::YesRole, "&Sí"}, {IDNO, QMessageBox::NoRole, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, QMessageBox::AcceptRole, "&Reintentar"},
                    {IDCANCEL, QMessageBox::RejectRole, "Cancelar"}};
        default:
            return {{IDOK, QMessageBox::AcceptRole, "Aceptar"}};
    }
}

QMessageBox::Icon iconFor(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The window a modal window opens over: the active one, or the main window when none is (a
// dialog opened right after another one closed finds no active window yet).
QWidget* windowBelow() {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// Gives the keyboard back to the window below a modal window: on closing it the window system
// may leave no window active, and that window's keys and accelerators would do nothing until a
// click.
class ActivationKeeper {
public:
    ActivationKeeper() : m_window(windowBelow()) {}
    ~ActivationKeeper() {
        if (!m_window || !m_window->isVisible()) return;
        QWidget* active = QApplication::activeWindow();
        if (active && active != m_window && active->isVisible()) return;
        m_window->activateWindow();
    }
    ActivationKeeper(const ActivationKeeper&) = delete;
    ActivationKeeper& operator=(const ActivationKeeper&) = delete;

private:
    QPointer<QWidget> m_window;
};

// A modal window made without a parent is owned by the window it opens over, as the system's
// owned windows are: it opens centred on that window, not on the screen, and stays above it.
QWidget* ownerFor(const QWidget* window) {
    QWidget* owner = windowBelow();
    return owner && owner != window && owner->isVisible() ? owner : nullptr;
}

// Ownership is the window system's only (a transient parent): the owner never deletes a dialog
// that its caller holds.
void giveOwner(QDialog& dialog) {
    if (dialog.parentWidget()) return;
    QWidget* owner = ownerFor(&dialog);
    if (!owner) return;
    dialog.winId();  // the native window, for the window system to know its owner
    if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(owner->windowHandle());
}

int showMessageBox(const MessageBoxRequest& request) {
    const ActivationKeeper keeper;
    // A lone CR breaks the line in the system's message boxes, as CR LF does.
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconFor(request.type), request.caption, text, QMessageBox::NoButton,
                    request.owner);
    const QList<Button> buttons = buttonsFor(request.type);
    QList<QPushButton*> pushes;
    for (const Button& b : buttons) pushes.append(box.addButton(QString::fromUtf8(b.text), b.role));
    const int defaultIndex = static_cast<int>((request.type & MB_DEFMASK) >> 8);
    if (defaultIndex < pushes.size()) box.setDefaultButton(pushes[defaultIndex]);
    box.exec();
    for (int i = 0; i < pushes.size(); ++i)
        if (box.clickedButton() == pushes[i]) return buttons[i].id;
    // Closed with Escape or the window's close box: the cancelling answer, or the only one.
    for (const Button& b : buttons)
        if (b.id == IDCANCEL || b.id == IDNO) return b.id;
    return buttons.last().id;
}

}  // namespace

Responder* InteractionService::setResponder(Responder* responder) {
    Responder* previous = g_responder;
    g_responder = responder;
    return previous;
}

Responder* InteractionService::responder() {
    return g_responder;
}

void InteractionService::setApplicationTitle(const QString& title) {
    g_title = title;
}

QString InteractionService::applicationTitle() {
    if (!g_title.isEmpty()) return g_title;
    return QCoreApplication::applicationName();
}

int InteractionService::messageBox(const MessageBoxRequest& request) {
    MessageBoxRequest r = request;
    if (r.caption.isEmpty()) r.caption = applicationTitle();
    if (!r.owner) r.owner = ownerFor(nullptr);  // the box lives only while it is shown
    if (g_responder) return g_responder->messageBox(r);
    return showMessageBox(r);
}

int InteractionService::runModal(QDialog& dialog) {
    giveOwner(dialog);
    if (g_responder) return g_responder->modalDialog(dialog);
    const ActivationKeeper keeper;
    // QDialog closes with 0 when rejected (Escape, close box); the framework's code is IDCANCEL.
    const int result = dialog.exec();
    return result == QDialog::Rejected ? IDCANCEL : result;
}

QAction* Responder::popupMenu(QMenu&, const QPoint&) {
    return nullptr;
}

QAction* InteractionService::trackPopupMenu(QMenu& menu, const QPoint& screenPoint) {
    if (g_responder) return g_responder->popupMenu(menu, screenPoint);
    return menu.exec(screenPoint);
}

int AfxMessageBox(const QString& text, unsigned type) {
    return InteractionService::messageBox({text, QString(), type, nullptr});
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type) {
    return InteractionService::messageBox({text, caption, type, owner});
}

}  // namespace framework
