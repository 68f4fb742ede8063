#include "control_state.h"

#include "operations.h"

#include <algorithm>

namespace ter {

void CommandOptions::switchOn(int command, bool on) {
    if (on)
        m_on.insert(command);
    else
        m_on.erase(command);
}

void CommandOptions::allow(int command, bool allowed) {
    if (allowed)
        m_disallowed.erase(command);
    else
        m_disallowed.insert(command);
}

QString AutoCorrect::replacementOf(const QString& typed) const {
    const auto it = m_words.constFind(typed);
    if (typed.isEmpty() || it == m_words.constEnd() || it.value() == typed) return {};
    return it.value();
}

void Bookmarks::add(const QString& name, const QTextCursor& place) {
    remove(name);
    m_marks.push_back({name, place});
}

bool Bookmarks::remove(const QString& name) {
    return std::erase_if(m_marks, [&](const Bookmark& b) { return b.name == name; }) > 0;
}

const Bookmark* Bookmarks::find(const QString& name) const {
    const auto it = std::find_if(m_marks.begin(), m_marks.end(),
                                 [&](const Bookmark& b) { return b.name == name; });
    return it == m_marks.end() ? nullptr : &*it;
}

int FontTable::idOf(const QTextCharFormat& format) {
    auto same = [&](const QTextCharFormat& f) {
        return f.fontFamilies() == format.fontFamilies() &&
               f.fontPointSize() == format.fontPointSize() &&
               styleBitsOf(f) == styleBitsOf(format) && f.foreground() == format.foreground() &&
               f.background() == format.background();
    };
    const auto it = std::find_if(m_formats.begin(), m_formats.end(), same);
    if (it != m_formats.end()) return static_cast<int>(it - m_formats.begin());
    m_formats.push_back(format);
    return count() - 1;
}

const QTextCharFormat* FontTable::find(int id) const {
    return id >= 0 && id < count() ? &m_formats[static_cast<std::size_t>(id)] : nullptr;
}

bool FontTable::clear(int id) {
    if (id < 2 || id >= count()) return false;
    QTextCharFormat cleared;
    cleared.setProperty(QTextFormat::UserProperty + 399, true);  // matches no text
    m_formats[static_cast<std::size_t>(id)] = cleared;
    return true;
}

}  // namespace ter
