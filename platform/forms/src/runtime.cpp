#include "forms/runtime.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace forms {
namespace {

QPointer<QWidget> g_focus;

struct NamedKey {
    const char* name;
    Qt::Key key;
};
constexpr NamedKey kNamedKeys[] = {
    {"ENTER", Qt::Key_Return},  {"TAB", Qt::Key_Tab},
    {"ESC", Qt::Key_Escape},    {"BACKSPACE", Qt::Key_Backspace},
    {"DELETE", Qt::Key_Delete}, {"HOME", Qt::Key_Home},
    {"END", Qt::Key_End},       {"LEFT", Qt::Key_Left},
    {"RIGHT", Qt::Key_Right},   {"UP", Qt::Key_Up},
    {"DOWN", Qt::Key_Down},
};

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// One key of a keystroke text: a character or a name in braces, from `i`; advances `i`.
std::pair<int, QString> nextKey(const QString& keys, qsizetype& i) {
    if (keys[i] == QLatin1Char('{')) {
        const qsizetype close = keys.indexOf(QLatin1Char('}'), i + 2);
        const QString name = close < 0 ? QString() : keys.mid(i + 1, close - i - 1);
        i = close < 0 ? keys.size() : close + 1;
        for (const NamedKey& k : kNamedKeys)
            if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
                return {k.key, k.key == Qt::Key_Return ? QStringLiteral("\r") : QString()};
        if (name.size() == 1) return {QKeySequence(name)[0].key(), name};
        return {0, QString()};
    }
    const QChar c = keys[i++];
    return {QKeySequence(QString(c.toUpper()))[0].key(), QString(c)};
}

}  // namespace

int App::Major = 0;
int App::Minor = 0;
int App::Revision = 0;

void App::SetTitle(const QString& title) {
    framework::InteractionService::setApplicationTitle(title);
}

QString App::Title() {
    return framework::InteractionService::applicationTitle();
}

int MsgBox(const QString& prompt, unsigned buttons, const QString& title) {
    return framework::MessageBox(QApplication::activeWindow(), prompt, title, buttons);
}

InputBoxDialog::InputBoxDialog(const QString& prompt, const QString& title,
                               const QString& defaultText, QWidget* owner)
    : QDialog(owner), m_text(new QLineEdit(defaultText, this)) {
    setWindowTitle(title.isEmpty() ? App::Title() : title);
    m_text->setObjectName(QStringLiteral("txtRespuesta"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(prompt, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

QString InputBoxDialog::Text() const {
    return m_text->text();
}

void InputBoxDialog::SetText(const QString& text) {
    m_text->setText(text);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    InputBoxDialog box(prompt, title, defaultText, QApplication::activeWindow());
    return framework::InteractionService::runModal(box) == framework::IDOK ? box.Text() : QString();
}

void SetFocus(QWidget* control) {
    g_focus = control;
    control->setFocus(Qt::OtherFocusReason);
}

QWidget* FocusTarget() {
    if (QWidget* w = QApplication::focusWidget()) return w;
    return g_focus.data();
}

void SendKeys(const QString& keys) {
    Qt::KeyboardModifiers modifiers;
    for (qsizetype i = 0; i < keys.size();) {
        const QChar c = keys[i];
        if (c == QLatin1Char('^') || c == QLatin1Char('+') || c == QLatin1Char('%')) {
            modifiers |= c == QLatin1Char('^')   ? Qt::ControlModifier
                         : c == QLatin1Char('+') ? Qt::ShiftModifier
                                                 : Qt::AltModifier;
            ++i;
            continue;
        }
        const auto [key, text] = nextKey(keys, i);
        QWidget* target = FocusTarget();
        const QString typed = modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString()
                              : modifiers & Qt::ShiftModifier                     ? text.toUpper()
                                                                                  : text;
        if (key && target) sendKey(target, key, modifiers, typed);
        modifiers = {};
    }
}

}  // namespace forms
