#pragma once
// The spell checker that the control consults while typing and in its spell-check dialog. The
// spelling layer installs one; without it, checking finds nothing to mark.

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

// Process-wide; the control does not own it. nullptr removes it.
void SetTerSpeller(TerSpeller* speller);
TerSpeller* GetTerSpeller();

}  // namespace ter
