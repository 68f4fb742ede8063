// A converter for the client's tests, built under several names (QN_NOMBRE): it recognises a
// file that contains its name, fails one that contains "FALLA", and writes "{\rtf1 NAME}".
// Built with QN_SIN_CONVERSION it lacks ForeignToRtf32.

#include "converters/convertidores.h"

#include <QByteArray>
#include <QFile>

#include <cstring>

using namespace converters;

namespace {
QByteArray Contenido(HGLOBAL ruta) {
    QFile archivo(QFile::decodeName(static_cast<const char*>(GlobalLock(ruta))));
    GlobalUnlock(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}
}  // namespace

extern "C" __attribute__((visibility("default"))) short IsFormatCorrect32(HGLOBAL ruta, HGLOBAL) {
    return Contenido(ruta).contains(QN_NOMBRE) ? 1 : 0;
}

#ifndef QN_SIN_CONVERSION
extern "C" __attribute__((visibility("default"))) short ForeignToRtf32(HGLOBAL ruta, void*,
                                                                       HGLOBAL buffer, HGLOBAL,
                                                                       HGLOBAL, PFN_RTF salida) {
    if (Contenido(ruta).contains("FALLA")) return fceReadErr;
    // One byte at a time, so that the host's callback runs more than once.
    const QByteArray rtf = QByteArray("{\\rtf1 ") + QN_NOMBRE + '}';
    for (char c : rtf) {
        *static_cast<char*>(GlobalLock(buffer)) = c;
        GlobalUnlock(buffer);
        if (salida(1, 0) < 0) return fceUserCancel;
    }
    return fceNoErr;
}
#endif
