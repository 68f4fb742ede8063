// The converter client over converters registered in the test's own machine hive.

#include "tools/convertidor_texto.h"
#include "registry/registry.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString Prueba(const char* nombre) {
    return QStringLiteral(QN_CONVERTIDOR_PRUEBA "libconvertidor_prueba_") + QLatin1String(nombre) +
           QStringLiteral(".so");
}

class Convertidores : public ::testing::Test {
protected:
    void SetUp() override {
        registry::RegKey::deleteTree(registry::Hive::LocalMachine,
                                     QString::fromLatin1(converters::kClaveImportar));
    }
    static void Registrar(const QString& subclave, const QString& nombre, const QString& ext,
                          const QString& ruta) {
        auto clave = registry::RegKey::create(
            registry::Hive::LocalMachine,
            QString::fromLatin1(converters::kClaveImportar) + u'\\' + subclave);
        if (!nombre.isNull()) clave.setString(QStringLiteral("Name"), nombre);
        if (!ext.isNull()) clave.setString(QStringLiteral("Extensions"), ext);
        if (!ruta.isNull()) clave.setString(QStringLiteral("Path"), ruta);
    }
    QString Archivo(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = m_dir.filePath(nombre);
        EXPECT_TRUE(testsupport::writeFile(ruta, contenido));
        return ruta;
    }
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(Convertidores, SinConvertidoresNadaSeImporta) {
    CConvertidorTexto c;
    EXPECT_TRUE(c.CargarConvertidores());
    EXPECT_TRUE(c.m_nombres.isEmpty());
    EXPECT_EQ(c.ObtenerFiltros(), QString());
    EXPECT_FALSE(c.ImportarArchivo(Archivo("a.doc", "A"), m_dir.filePath("a.rtf")));
}

TEST_F(Convertidores, ListaYFiltrosDejanFueraLosQueNoSirven) {
    QFile::copy(Prueba("A"), m_dir.filePath("texto.so"));
    Archivo("basura.so", "no es una biblioteca");
    Registrar("1", "Word 6.0", "doc dot", Prueba("A"));
    Registrar("2", "Sin ruta", "x", QString());
    Registrar("3", "Sin conversión", "y", Prueba("SinConversion"));
    Registrar("4", "Basura", "z", m_dir.filePath("basura.so"));
    Registrar("5", "Perdido", "w", m_dir.filePath("no_existe.so"));
    Registrar("6", QString(300, u'n'), "v", Prueba("A"));
    Registrar("7", "WordPerfect", "wpd", m_dir.filePath("texto.so"));
    CConvertidorTexto c;
    c.CargarConvertidores();
    EXPECT_EQ(c.m_nombres, QStringList({"Word 6.0", "WordPerfect"}));
    EXPECT_EQ(c.m_filtros, QStringList({"*.doc;*.dot", "*.wpd"}));
    EXPECT_EQ(c.ObtenerFiltros(), "Word 6.0 (*.doc;*.dot)|*.doc;*.dot|WordPerfect (*.wpd)|*.wpd|");
    ASSERT_EQ(c.m_omitidos.size(), 3);
    EXPECT_TRUE(c.m_omitidos[0].contains("falta ForeignToRtf32")) << qPrintable(c.m_omitidos[0]);
    EXPECT_TRUE(c.m_omitidos[1].startsWith("Basura"));
    EXPECT_TRUE(c.m_omitidos[2].contains("no existe"));
}

TEST_F(Convertidores, EligeElConvertidorPorExtensionYContenido) {
    Registrar("1", "A", "doc", Prueba("A"));
    Registrar("2", "B", "doc wpd", Prueba("B"));
    Registrar("3", "C", "*", Prueba("C"));
    CConvertidorTexto c;
    c.CargarConvertidores();
    struct Caso {
        const char* archivo;
        QByteArray contenido;
        const char* usado;  // null: the import fails
    };
    const Caso casos[] = {
        {"carta.WPD", "B", "B"},        // the pattern ignores case
        {"x.doc", "A B", "A"},          // the first that recognises the file
        {"x.doc", "B", "B"},            // A is loaded but does not know it
        {"x.doc", "nada", "B"},         // nobody knows it: the last loaded
        {"x.odt", "nada", "C"},         // no candidate: the catch-all
        {"sin_extension", "", "C"},     // "*.*;" only matches the catch-all
        {"x.doc", "A FALLA", nullptr},  // the converter reports an error
    };
    for (const auto& caso : casos) {
        const QString rtf = m_dir.filePath("salida.rtf");
        QFile::remove(rtf);
        const BOOL bien =
            c.ImportarArchivo(Archivo(QString::fromLatin1(caso.archivo), caso.contenido), rtf);
        EXPECT_EQ(bool(bien), caso.usado != nullptr)
            << caso.archivo << " " << caso.contenido.data();
        if (caso.usado) {
            EXPECT_EQ(testsupport::readFile(rtf), QByteArray("{\\rtf1 ") + caso.usado + '}')
                << caso.archivo << " " << caso.contenido.data();
        }
    }
}

TEST_F(Convertidores, UnaBibliotecaQueDesapareceDejaPasoAlComodin) {
    const QString copia = m_dir.filePath("copia.so");
    ASSERT_TRUE(QFile::copy(Prueba("A"), copia));
    Registrar("1", "A", "doc", copia);
    CConvertidorTexto sinComodin;
    sinComodin.CargarConvertidores();
    Registrar("2", "C", "*", Prueba("C"));
    CConvertidorTexto c;
    c.CargarConvertidores();
    ASSERT_TRUE(QFile::remove(copia));
    const QString rtf = m_dir.filePath("s.rtf");
    EXPECT_FALSE(sinComodin.ImportarArchivo(Archivo("x.doc", "A"), rtf));
    EXPECT_TRUE(c.ImportarArchivo(Archivo("x.doc", "A"), rtf));
    EXPECT_EQ(testsupport::readFile(rtf), "{\\rtf1 C}");
}
