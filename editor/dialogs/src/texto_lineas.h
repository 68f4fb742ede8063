#pragma once
// Line breaks between the callers' texts ("\r\n", as the editor's edit fields hold them) and the
// Qt text fields ("\n").

#include <QString>

namespace dialogos {

inline QString LineasParaMostrar(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto;
}

inline QString LineasConRetorno(QString texto) {
    texto.replace(u'\n', QStringLiteral("\r\n"));
    return texto;
}

}  // namespace dialogos
