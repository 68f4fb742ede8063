#include "app/carpetas.h"

#include "app/ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_dirAplicacion;
QString g_dirDocs;
bool g_dirDocsFijado = false;

QString conBarra(QString carpeta) {
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    return carpeta;
}

// Creates one level when nothing of that name exists; a failure shows later, when files in it
// cannot be written.
QString nivel(const QString& padre, const QString& nombre) {
    const QString ruta = padre + QLatin1Char('/') + nombre;
    if (!QFileInfo::exists(ruta)) QDir().mkdir(ruta);
    return ruta;
}

}  // namespace

QString CCarpetas::DirAplicacion() {
    if (g_dirAplicacion.isEmpty()) return conBarra(QCoreApplication::applicationDirPath());
    return g_dirAplicacion;
}

void CCarpetas::SetDirAplicacion(const QString& carpeta) {
    g_dirAplicacion = conBarra(carpeta);
}

QString CCarpetas::DirDatosUsuario() {
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QFileInfo::exists(datos)) QDir().mkpath(datos);
    return conBarra(nivel(nivel(datos, QStringLiteral("TALVEN")), QStringLiteral("QNEditor")));
}

QString CCarpetas::DirDocs(bool configurado) {
    if (!g_dirDocsFijado)
        SetDirDocs(CAjustes::LeerTexto(kSeccionConfiguracion, QStringLiteral("DirDocs")));
    if (configurado) {
        const QString orig =
            CAjustes::LeerTexto(kSeccionConfiguracion, QStringLiteral("DirDocsOrig"));
        if (!orig.isEmpty()) return conBarra(orig);
    }
    return g_dirDocs;
}

void CCarpetas::SetDirDocs(const QString& carpeta) {
    QString dir = carpeta;
    if (dir.isEmpty()) {
        // The desktop's documents folder is made when the user has none yet, so that the
        // status bar and the file dialogs never point at a folder that is not there.
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!dir.isEmpty() && !QFileInfo::exists(dir) && !QDir().mkpath(dir)) dir.clear();
    }
    if (dir.isEmpty()) dir = QDir::tempPath();
    g_dirDocs = conBarra(dir);
    g_dirDocsFijado = true;
}

QString CCarpetas::DirPlantillas() {
    const QString dir = CAjustes::LeerTexto(kSeccionConfiguracion, QStringLiteral("DirPlantillas"));
    return dir.isEmpty() ? DirDocs() : conBarra(dir);
}

QString CCarpetas::RutaDiccionario() {
    return DirDatosUsuario() + QStringLiteral("DICT25.U");
}

QString CCarpetas::RutaAutocompletar(bool copiaUsuario) {
    const QString propia = DirDatosUsuario() + QStringLiteral("Autocompletar.dat");
    if (copiaUsuario || QFileInfo::exists(propia)) return propia;
    return DirAplicacion() + QStringLiteral("Autocompletar.dat");
}

QString CCarpetas::RutaTesauro() {
    return DirAplicacion() + QStringLiteral("Tesauro.tes");
}

QString CCarpetas::RutaPlantillaNormal() {
    return DirAplicacion() + QStringLiteral("Normal.dqn");
}

QString CCarpetas::RutaBitacora() {
    return DirDatosUsuario() + QStringLiteral("qneditor.txt");
}
