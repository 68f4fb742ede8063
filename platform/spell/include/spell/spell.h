#pragma once
// The spell checker with its user dictionary, over Hunspell and the Spanish dictionary. The
// set-up calls keep the shape the editor calls them in; their results are 0 on success.
// Everything runs on the user-interface thread.

#include <QString>
#include <QStringList>

// Loads the Spanish dictionary. The two values name a language and a dialect; the Spanish
// dictionary is the only one installed, so any values load it.
int SpellSetup(int language, int dialect);
// Adds a character (a Windows-1252 code, such as 0xE1 for "á") that words may contain.
int SpellAddWordChar(int code);
// Opens the user's word list at `path` (UTF-8, one word a line; created when missing), or
// closes the checker when both arguments are null. `buffer` is not used.
int SpellOpenUserDict(const char* path, char* buffer);

// Whether `word` is spelled right (in the dictionary or the user's list). True while no
// dictionary is loaded, so that nothing is marked as wrong.
bool SpellCheckWord(const QString& word);
QStringList SpellSuggest(const QString& word);
// Adds the word to the user's list, in memory and in its file.
bool SpellAddWord(const QString& word);
// Whether a character belongs in words: letters, digits, and those added by SpellAddWordChar.
bool SpellIsWordChar(QChar c);

// Where the dictionary is read from: "/usr/share/hunspell/es_ES" (.aff and .dic).
void SpellSetDictionaryBase(const QString& base);
