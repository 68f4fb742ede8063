#include "dialogs/fuentes.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

bool escrituraAceptada(const QString& familia) {
    const auto sistemas = QFontDatabase::writingSystems(familia);
    if (sistemas.isEmpty()) return true;  // the family does not say: keep it, as "default" does
    return sistemas.contains(QFontDatabase::Latin) || sistemas.contains(QFontDatabase::Symbol) ||
           sistemas.contains(QFontDatabase::Any);
}

DWORD tipoDe(const QString& familia) {
    if (QFontDatabase::isSmoothlyScalable(familia)) return kFuenteTrueType;
    if (QFontDatabase::isBitmapScalable(familia)) return kFuenteRaster;
    return kFuenteDispositivo;
}

}  // namespace

void CListaFuentes::Enumerar() {
    for (const QString& familia : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(familia) || !escrituraAceptada(familia)) continue;
        Agregar(tipoDe(familia), familia);
    }
}

void CListaFuentes::Agregar(DWORD tipo, const QString& nombre) {
    const auto donde = std::find_if(m_fuentes.begin(), m_fuentes.end(), [&](const CFuente& f) {
        return f.nombre.compare(nombre, Qt::CaseInsensitive) > 0;
    });
    m_fuentes.insert(donde, CFuente{tipo, nombre});
}
