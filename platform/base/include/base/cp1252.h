#pragma once
// Windows-1252, the 8-bit code page of the system's files and legacy data.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp1252 {

// Decodes 8-bit text. The five bytes that Windows-1252 leaves undefined map to the C1 controls
// of the same value, so that every byte round-trips.
QString decode(const QByteArray& bytes);
QChar decodeByte(unsigned char byte);

// Encodes to 8-bit text; a character outside the code page becomes `fallback`.
QByteArray encode(const QString& text, char fallback = '?');
// The byte for one character, or -1 when the code page lacks it.
int encodeChar(QChar c);

// Upper and lower case as the system compares names: for the whole code page, accented letters
// included (á/Á, ñ/Ñ, š/Š, ÿ/Ÿ).
QChar toUpper(QChar c);
QChar toLower(QChar c);
// Compares without regard to case, as the system's "compare no case" did: <0, 0 or >0.
int compareNoCase(const QString& a, const QString& b);

}  // namespace cp1252
