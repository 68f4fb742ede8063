#pragma once
// Files in the predecessor's layout, written as its writer did, for the tests and the fuzz
// target's seeds.

#include "base/cp1252.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"
#include "tools/LectorRadidarAnterior.h"

#include <QByteArray>
#include <QString>
#include <QTextCursor>

#include <array>
#include <cstdint>

namespace anteriortest {

struct Anterior {
    std::uint16_t version = 261;
    QString firma;
    QString clave;  // in clear
    // first page, footer, header, (unused), paper width, height, code, orientation, margins
    // left, right, top, bottom
    std::array<std::int32_t, 12> valores = {1, 720, 720,  0,    12240, 15840,
                                            1, 1,   1800, 1800, 1440,  1440};
    QByteArray encabezado;  // RTF of each area
    QByteArray pie;
    QByteArray cuerpo;
};

inline QByteArray LE(std::uint32_t n, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i) b += char((n >> (8 * i)) & 0xFF);
    return b;
}

inline QByteArray Cadena(const QByteArray& bytes) {
    if (bytes.size() < 0xFF) return char(bytes.size()) + bytes;
    return QByteArray(1, char(0xFF)) + LE(std::uint32_t(bytes.size()), 2) + bytes;
}

inline QByteArray Codificada(QByteArray bytes, unsigned char clave) {
    for (char& c : bytes) c = char(c ^ clave);
    return bytes;
}

// An area of the old control: RTF of the given text, with "{n:text}" marking the control's
// field n.
inline QByteArray Area(const QString& texto) {
    if (texto.isEmpty()) return QByteArray();
    terdoc::Document d;
    QTextCursor c(&d.text());
    const QStringList parrafos = texto.split(u'\n');
    for (qsizetype p = 0; p < parrafos.size(); ++p) {
        if (p) c.insertBlock();
        const QString& linea = parrafos[p];
        for (qsizetype i = 0; i < linea.size();) {
            const qsizetype abre = linea.indexOf(u'{', i);
            if (abre < 0) {
                c.insertText(linea.mid(i));
                break;
            }
            c.insertText(linea.mid(i, abre - i));
            const qsizetype dos = linea.indexOf(u':', abre);
            const qsizetype cierra = linea.indexOf(u'}', dos);
            terdoc::insertField(c, {terdoc::FieldKind::Data, linea.mid(abre + 1, dos - abre - 1),
                                    linea.mid(dos + 1, cierra - dos - 1)});
            i = cierra + 1;
        }
    }
    return rtf::write(d);
}

inline QByteArray Escribir(const Anterior& a) {
    QByteArray b = LE(a.version, 2);
    const bool codificadas = a.version >= 259;
    if (a.version >= 259) b += '\0';
    if (a.version >= 261) b += Cadena(cp1252::encode(a.firma)) + '\0';
    if (a.version >= 258)
        b += Cadena(Codificada(cp1252::encode(a.clave), kClaveContrasenaAnterior));
    if (a.version >= 257)
        for (std::int32_t v : a.valores) b += LE(std::uint32_t(v), 4);
    for (const QByteArray* area : {&a.encabezado, &a.pie, &a.cuerpo}) {
        if (a.version >= 260) {
            b += LE(std::uint32_t(area->size()), 4) + Codificada(*area, kClaveAnterior);
            continue;
        }
        // Pulled areas: archive strings, then an empty one.
        for (qsizetype i = 0; i < area->size(); i += 200) {
            const QByteArray pieza = area->mid(i, 200);
            b += Cadena(codificadas ? Codificada(pieza, kClaveAnterior) : pieza);
        }
        b += Cadena(QByteArray());
    }
    return b;
}

}  // namespace anteriortest
