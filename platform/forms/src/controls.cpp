#include "forms/controls.h"

#include "oleaut/error.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace forms {
namespace {

constexpr int kItemDataRole = Qt::UserRole;
// The runtime's error 381, "Invalid property array index".
constexpr HRESULT kInvalidPropertyArrayIndex = oleaut::hr(0x800A017D);

// Multi-line text is held with "\n" inside the control and given out with CR LF.
QString withCrLf(const QString& text) {
    QString out = text;
    out.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}
QString withoutCr(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

void pressDefaultButton(QWidget* inside) {
    for (QPushButton* b : inside->window()->findChildren<QPushButton*>())
        if (b->isDefault() && b->isEnabled()) {
            b->click();
            return;
        }
}

}  // namespace

void ThrowInvalidIndex(const char* control) {
    throw oleaut::AutomationError(kInvalidPropertyArrayIndex, QString::fromLatin1(control),
                                  QStringLiteral("Índice de matriz de propiedades no válido"));
}

// --- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_settingIndex) emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ListBox::AddItem(const QString& text, long itemData) {
    int at = count();
    if (m_sorted) {
        at = 0;
        while (at < count() && QString::compare(item(at)->text(), text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    auto* entry = new QListWidgetItem(text);
    entry->setData(kItemDataRole, QVariant::fromValue<qlonglong>(itemData));
    const QSignalBlocker blocker(this);
    insertItem(at, entry);
    return at;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) ThrowInvalidIndex("ListBox");
    const bool wasSelected = ListIndex() == index;
    const int selected = ListIndex();
    {
        const QSignalBlocker blocker(this);
        delete takeItem(index);
        // Like the runtime's list: removing the selected entry leaves nothing selected, and the
        // others keep theirs.
        clearSelection();
        setCurrentRow(-1);
        if (!wasSelected && selected >= 0) {
            const int now = selected > index ? selected - 1 : selected;
            setCurrentRow(now);
        }
    }
}

void ListBox::Clear() {
    const QSignalBlocker blocker(this);
    clear();
}

QString ListBox::List(int index) const {
    if (index < 0 || index >= count()) ThrowInvalidIndex("ListBox");
    return item(index)->text();
}

long ListBox::ItemData(int index) const {
    if (index < 0 || index >= count()) ThrowInvalidIndex("ListBox");
    return static_cast<long>(item(index)->data(kItemDataRole).toLongLong());
}

int ListBox::ListIndex() const {
    const int row = currentRow();
    return row >= 0 && item(row)->isSelected() ? row : -1;
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) ThrowInvalidIndex("ListBox");
    m_settingIndex = true;
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    m_settingIndex = false;
    emit Click();
}

// --- ComboBox

ComboBox::ComboBox(Style style, QWidget* parent) : QComboBox(parent) {
    setEditable(style == DropDownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

int ComboBox::AddItem(const QString& text, long itemData) {
    // A drop-down combo keeps its typed text when entries are added under it.
    const QString typed = currentText();
    const QSignalBlocker blocker(this);
    addItem(text, QVariant::fromValue<qlonglong>(itemData));
    if (isEditable())
        setEditText(typed);
    else if (count() == 1)
        setCurrentIndex(-1);
    return count() - 1;
}

void ComboBox::Clear() {
    const QSignalBlocker blocker(this);
    clear();
}

long ComboBox::ItemData(int index) const {
    if (index < 0 || index >= count()) ThrowInvalidIndex("ComboBox");
    return static_cast<long>(itemData(index).toLongLong());
}

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) ThrowInvalidIndex("ComboBox");
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    emit Click();
}

void ComboBox::SetText(const QString& text) {
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

// --- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QString MultiLineTextBox::Text() const {
    return withCrLf(toPlainText());
}

void MultiLineTextBox::SetText(const QString& text) {
    setPlainText(withoutCr(text));
}

void MultiLineTextBox::typeText(QString text) {
    text = withoutCr(text);
    if (m_maxLength > 0) {
        const QString selected = withCrLf(textCursor().selectedText());
        qsizetype room = m_maxLength - Text().size() + selected.size();
        QString fits;
        for (QChar c : text) {
            const int width = c == QLatin1Char('\n') ? 2 : 1;
            if (room < width) break;
            room -= width;
            fits += c;
        }
        text = fits;
    }
    if (!text.isEmpty() || textCursor().hasSelection()) textCursor().insertText(text);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ctrl)
                typeText(QStringLiteral("\n"));
            else
                pressDefaultButton(this);
            return;
        case Qt::Key_Tab:
            if (ctrl) {
                typeText(QStringLiteral("\t"));
                return;
            }
            break;
        default:
            if (!ctrl && !event->text().isEmpty() && event->text().at(0).isPrint()) {
                typeText(event->text());
                return;
            }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) typeText(source->text());
}

// --- OptionButtons

OptionButtons::OptionButtons(const QStringList& captions, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        m_group->addButton(b, i);
        layout->addWidget(b);
        m_buttons.push_back(b);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &OptionButtons::Click);
}

int OptionButtons::Chosen() const {
    return m_group->checkedId();
}

void OptionButtons::SetValue(int index) {
    if (index < 0 || index >= Count()) ThrowInvalidIndex("OptionButton");
    m_buttons[index]->setChecked(true);
    emit Click(index);
}

}  // namespace forms
