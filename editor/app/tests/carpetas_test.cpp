#include "app/carpetas.h"
#include "app/ajustes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
}  // namespace

TEST(Carpetas, DocumentosYPlantillasVacios) {
    const QString misDocumentos =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u("/");
    EXPECT_EQ(CCarpetas::DirDocs(), misDocumentos);
    EXPECT_EQ(CCarpetas::DirPlantillas(), misDocumentos);
    EXPECT_EQ(CCarpetas::DirDocs(true), misDocumentos);

    CCarpetas::SetDirDocs(u("/tmp/documentos"));
    EXPECT_EQ(CCarpetas::DirDocs(), u("/tmp/documentos/"));
    EXPECT_EQ(CCarpetas::DirPlantillas(), u("/tmp/documentos/"));
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("DirPlantillas"), u("/srv/plantillas"));
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("DirDocsOrig"), u("/srv/docs/"));
    EXPECT_EQ(CCarpetas::DirPlantillas(), u("/srv/plantillas/"));
    EXPECT_EQ(CCarpetas::DirDocs(true), u("/srv/docs/"));
    CCarpetas::SetDirDocs(QString());
    EXPECT_EQ(CCarpetas::DirDocs(), misDocumentos);
}

TEST(Carpetas, LaCarpetaDeDatosSeCreaDeNuevo) {
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString esperada = datos + u("/TALVEN/QNEditor/");
    EXPECT_EQ(CCarpetas::DirDatosUsuario(), esperada);
    EXPECT_TRUE(QFileInfo(esperada).isDir());
    QDir(datos + u("/TALVEN")).removeRecursively();
    EXPECT_EQ(CCarpetas::DirDatosUsuario(), esperada);
    EXPECT_TRUE(QFileInfo(esperada).isDir());
    EXPECT_EQ(CCarpetas::RutaDiccionario(), esperada + u("DICT25.U"));
    EXPECT_EQ(CCarpetas::RutaBitacora(), esperada + u("qneditor.txt"));
}

TEST(Carpetas, AutocompletarDeLaAplicacionHastaQueExistaElPropio) {
    QTemporaryDir aplicacion;
    CCarpetas::SetDirAplicacion(aplicacion.path());
    const QString deAplicacion = aplicacion.path() + u("/Autocompletar.dat");
    const QString propio = CCarpetas::DirDatosUsuario() + u("Autocompletar.dat");
    EXPECT_EQ(CCarpetas::RutaAutocompletar(), deAplicacion);
    EXPECT_EQ(CCarpetas::RutaAutocompletar(true), propio);
    QFile f(propio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(CCarpetas::RutaAutocompletar(), propio);
    EXPECT_EQ(CCarpetas::RutaTesauro(), aplicacion.path() + u("/Tesauro.tes"));
    EXPECT_EQ(CCarpetas::RutaPlantillaNormal(), aplicacion.path() + u("/Normal.dqn"));
}

TEST(Carpetas, LaCarpetaDeDocumentosDelEscritorioSeCreaSiFalta) {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(documentos).removeRecursively();
    ASSERT_FALSE(QFileInfo::exists(documentos));
    CCarpetas::SetDirDocs(QString());
    EXPECT_EQ(CCarpetas::DirDocs(), documentos + u("/"));
    EXPECT_TRUE(QFileInfo(documentos).isDir());
}
