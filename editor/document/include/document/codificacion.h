#pragma once
// The editor's byte scrambling: every byte combined with a one-byte key by exclusive-or, so that
// applying it twice restores the data. The editor's own scrambled data (the native body, the
// document password, the two stored connection passwords) share one key.

#include "base/windows_types.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// The key's value when the setting does not give one.
constexpr BYTE kClaveEditorPorDefecto = 0xA7;

// The editor's key: the setting "ClaveCodificación" of "Configuración" (0 to 255), the default
// above when it is absent or out of range. Changing it makes data scrambled earlier unreadable.
BYTE ClaveEditor();

void CodificarBytes(BYTE* pBuffer, std::size_t nLongitud, BYTE nClave);
void CodificarBytes(QByteArray& buffer, BYTE nClave);
// The string form, over the characters' Windows-1252 bytes; the length stays. A character
// outside the code page is left as it is, so the string form still undoes itself.
void CodificarClave(QString& strClave, BYTE nClave);
