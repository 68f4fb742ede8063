#pragma once
// The spell checker that the control consults while typing and in its spell-check dialog: the
// spelling layer (SpellSetup, SpellCheckWord, ...) unless another one is installed.

#include <QString>
#include <QStringList>

namespace ter {

class TerSpeller {
public:
    virtual ~TerSpeller() = default;
    virtual bool isCorrect(const QString& word) = 0;
    virtual QStringList suggestions(const QString& word) = 0;
    virtual void addToUserDictionary(const QString& word) = 0;
};

// Process-wide; the control does not own it. nullptr goes back to the spelling layer.
void SetTerSpeller(TerSpeller* speller);
TerSpeller* GetTerSpeller();

}  // namespace ter
