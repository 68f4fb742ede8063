#include "spell/spell.h"

#include "base/cp1252.h"

#include <hunspell.hxx>

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <memory>

namespace {

struct Checker {
    QString base = QStringLiteral("/usr/share/hunspell/es_ES");
    // The dictionary is read on first use: an editor started for automation may never check a
    // word, and reading it is most of the start-up's time.
    QString aff, dic;
    std::unique_ptr<Hunspell> hunspell;
    QSet<QChar> wordChars;
    QString userDict;
    QStringList userWords;
};

Checker& checker() {
    static Checker c;
    return c;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

Hunspell* engine() {
    Checker& c = checker();
    if (!c.hunspell && !c.aff.isEmpty()) {
        c.hunspell = std::make_unique<Hunspell>(QFile::encodeName(c.aff).constData(),
                                                QFile::encodeName(c.dic).constData());
        for (const QString& word : c.userWords) c.hunspell->add(utf8(word));
    }
    return c.hunspell.get();
}

void loadUserWords() {
    Checker& c = checker();
    c.userWords.clear();
    QFile file(c.userDict);
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (word.isEmpty()) continue;
        c.userWords << word;
        if (c.hunspell) c.hunspell->add(utf8(word));
    }
}

}  // namespace

void SpellSetDictionaryBase(const QString& base) {
    checker().base = base;
}

int SpellSetup(int, int) {
    Checker& c = checker();
    const QString aff = c.base + QStringLiteral(".aff");
    const QString dic = c.base + QStringLiteral(".dic");
    if (!QFile::exists(aff) || !QFile::exists(dic)) return 1;
    c.hunspell.reset();
    c.aff = aff;
    c.dic = dic;
    return 0;
}

int SpellAddWordChar(int code) {
    if (code < 0 || code > 0xFF) return 1;
    checker().wordChars.insert(cp1252::decodeByte(static_cast<unsigned char>(code)));
    return 0;
}

int SpellOpenUserDict(const char* path, char*) {
    Checker& c = checker();
    if (!path) {
        c.hunspell.reset();
        c.aff.clear();
        c.dic.clear();
        c.userDict.clear();
        c.userWords.clear();
        return 0;
    }
    c.userDict = QString::fromUtf8(path);
    QFile file(c.userDict);
    if (!file.exists() && !file.open(QIODevice::WriteOnly)) return 1;
    file.close();
    loadUserWords();
    return 0;
}

bool SpellCheckWord(const QString& word) {
    Checker& c = checker();
    if (word.isEmpty() || c.userWords.contains(word)) return true;
    Hunspell* h = engine();
    return !h || h->spell(utf8(word));
}

QStringList SpellSuggest(const QString& word) {
    QStringList out;
    Hunspell* h = word.isEmpty() ? nullptr : engine();
    if (!h) return out;
    for (const std::string& s : h->suggest(utf8(word))) out << QString::fromStdString(s);
    return out;
}

bool SpellAddWord(const QString& word) {
    Checker& c = checker();
    const QString w = word.trimmed();
    if (w.isEmpty() || w.contains(u'\n')) return false;
    if (c.userWords.contains(w)) return true;
    if (c.hunspell) c.hunspell->add(utf8(w));
    c.userWords << w;
    if (c.userDict.isEmpty()) return true;
    // The whole list is written anew, so that a failed write never leaves half a file.
    QSaveFile file(c.userDict);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write((c.userWords.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

bool SpellIsWordChar(QChar ch) {
    return ch.isLetterOrNumber() || checker().wordChars.contains(ch);
}
