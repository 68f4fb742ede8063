#pragma once
// State that the control keeps for the host beside the document, each kind in a class of its own.

#include <QHash>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <set>
#include <vector>

namespace ter {

// Commands that only switch an option of the control, and the commands the host took out of the
// control's own keyboard and menu use (SetTerCommandFlag).
class CommandOptions {
public:
    bool isOn(int command) const { return m_on.count(command) > 0; }
    void switchOn(int command, bool on);
    bool isAllowed(int command) const { return m_disallowed.count(command) == 0; }
    void allow(int command, bool allowed);

private:
    std::set<int> m_on;
    std::set<int> m_disallowed;
};

// Words replaced as they are typed.
class AutoCorrect {
public:
    void add(const QString& word, const QString& replacement) { m_words.insert(word, replacement); }
    bool isEmpty() const { return m_words.isEmpty(); }
    // What replaces `typed`; null when nothing does.
    QString replacementOf(const QString& typed) const;

private:
    QHash<QString, QString> m_words;
};

struct Bookmark {
    QString name;
    QTextCursor cursor;  // a place of the body that follows its text
};

// The bookmarks in the order they were set; a name marks one place.
class Bookmarks {
public:
    void add(const QString& name, const QTextCursor& place);  // in place of one of that name
    bool remove(const QString& name);
    const Bookmark* find(const QString& name) const;
    void clear() { m_marks.clear(); }
    int count() const { return static_cast<int>(m_marks.size()); }
    const Bookmark& at(int index) const { return m_marks.at(static_cast<std::size_t>(index)); }
    auto begin() const { return m_marks.begin(); }
    auto end() const { return m_marks.end(); }

private:
    std::vector<Bookmark> m_marks;
};

// The formats that font ids (GetTerFontId, GetFontInfo) stand for, each id given once.
class FontTable {
public:
    // The id of a format of the same font, size, style and colours, given now if none has one.
    int idOf(const QTextCharFormat& format);
    const QTextCharFormat* find(int id) const;
    int count() const { return static_cast<int>(m_formats.size()); }
    // The entry matches no text from now on; the first two, the defaults, stay.
    bool clear(int id);

private:
    std::vector<QTextCharFormat> m_formats;
};

// The printer the host chose (SetTerPrinter); an empty device is the system's default printer.
struct PrinterChoice {
    QString device;
    QString driver;
    QString port;
};

}  // namespace ter
