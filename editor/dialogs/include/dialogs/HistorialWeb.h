#pragma once
// The web addresses the editor has opened through links, most recent first: the hyperlink
// dialog offers them as the visited pages. The desktop keeps no browser history that programs
// may read, so the editor keeps its own, in the settings section "Historial Web" ("Direccion1"
// the most recent).

#include <QStringList>

class CHistorialWeb {
public:
    static constexpr int kMaxDirecciones = 20;

    // Puts a web address ("http..."; nothing else is kept) first; the same address (without regard
    // to case) found further down goes, and the oldest beyond the limit too.
    static void Agregar(const QString& strDireccion);
    static QStringList Leer();
};
