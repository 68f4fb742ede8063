#pragma once
// The standard controls of a forms program on Qt Widgets, with the properties their forms use:
// list entries carrying item data, sorted lists, drop-down lists and drop-down combos, text
// boxes with a length limit (multi-line ones keep CR LF line ends), arrays of option buttons.
// A list index of -1 means no entry; reading the item data of an index that names no entry is
// the runtime's error 381.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace forms {

// The runtime's error for an index outside a control's entries.
[[noreturn]] void ThrowInvalidIndex(const char* control);

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // A sorted list puts each new entry in its alphabetical place (letter case aside).
    void SetSorted(bool sorted) { m_sorted = sorted; }
    bool Sorted() const { return m_sorted; }

    // Adds an entry, at the end or in its sorted place; the index where it went.
    int AddItem(const QString& text, long itemData = 0);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    long ItemData(int index) const;
    // -1 when nothing is selected. Setting it selects the entry (or nothing with -1) and raises
    // Click, as choosing it does.
    int ListIndex() const;
    void SetListIndex(int index);

signals:
    void Click();
    void DblClick();

private:
    bool m_sorted = false;
    bool m_settingIndex = false;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum Style { DropDownCombo, DropDownList };
    explicit ComboBox(Style style, QWidget* parent = nullptr);

    int AddItem(const QString& text, long itemData = 0);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    long ItemData(int index) const;
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    // The typed or chosen text.
    QString Text() const { return currentText(); }
    void SetText(const QString& text);

signals:
    // A new entry was chosen, by the user or by SetListIndex.
    void Click();
};

// A one-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    // 0: no limit.
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
};

// A multi-line text box. Its text has CR LF line ends; the limit counts them as two characters.
// Enter presses the form's default button, Ctrl+Enter breaks the line, Tab moves to the next
// control and Ctrl+Tab types a tab.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    QString Text() const;
    void SetText(const QString& text);
    void SetMaxLength(int length) { m_maxLength = length; }
    int MaxLength() const { return m_maxLength; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Types `text` over the selection, cut to what the limit leaves room for.
    void typeText(QString text);
    int m_maxLength = 0;
};

// A control array of option buttons, laid out top to bottom; index from 0.
class OptionButtons : public QWidget {
    Q_OBJECT
public:
    explicit OptionButtons(const QStringList& captions, QWidget* parent = nullptr);
    int Count() const { return static_cast<int>(m_buttons.size()); }
    QRadioButton* operator[](int index) const { return m_buttons.at(index); }
    // The chosen index, -1 while none is.
    int Chosen() const;
    // Chooses the button and raises Click with its index, as a click on it does.
    void SetValue(int index);

signals:
    void Click(int index);

private:
    std::vector<QRadioButton*> m_buttons;
    QButtonGroup* m_group;
};

}  // namespace forms
