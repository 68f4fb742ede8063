#include "dialogs/HistorialWeb.h"

#include "app/ajustes.h"

namespace {

const QString kSeccionHistorialWeb = QStringLiteral("Historial Web");

QString NombreDireccion(int n) {
    return QStringLiteral("Direccion%1").arg(n);
}

}  // namespace

QStringList CHistorialWeb::Leer() {
    QStringList direcciones;
    for (int i = 1; i <= kMaxDirecciones; ++i) {
        const QString strDireccion =
            CAjustes::LeerTexto(kSeccionHistorialWeb, NombreDireccion(i), QString());
        if (strDireccion.isEmpty()) break;
        direcciones << strDireccion;
    }
    return direcciones;
}

void CHistorialWeb::Agregar(const QString& strDireccion) {
    if (!strDireccion.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) return;
    QStringList direcciones = Leer();
    direcciones.removeIf(
        [&](const QString& d) { return d.compare(strDireccion, Qt::CaseInsensitive) == 0; });
    direcciones.prepend(strDireccion);
    for (int i = 1; i <= kMaxDirecciones; ++i)
        CAjustes::EscribirTexto(kSeccionHistorialWeb, NombreDireccion(i),
                                i <= direcciones.size() ? direcciones[i - 1] : QString());
}
