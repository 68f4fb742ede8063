// The suite's converter as a host calls it: recognising the file, then its RTF through the
// callback, read back into the model.

#include "converters/convertidores.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace converters;

namespace {

HGLOBAL g_buffer = nullptr;
QByteArray g_salida;
int g_llamadas = 0;
long Recibir(long n, long) {
    auto* datos = static_cast<const char*>(GlobalLock(g_buffer));
    g_salida.append(datos, n);
    GlobalUnlock(g_buffer);
    ++g_llamadas;
    return 0;
}

class Convertidor : public ::testing::Test {
protected:
    void SetUp() override {
        m_biblioteca = LoadLibrary(QStringLiteral(QN_CONVERTIDOR_TEXTO));
        ASSERT_TRUE(m_biblioteca) << qPrintable(LastLibraryError());
        m_reconoce = reinterpret_cast<IsFormatCorrect32Fn>(
            GetProcAddress(m_biblioteca, "IsFormatCorrect32"));
        m_convierte =
            reinterpret_cast<ForeignToRtf32Fn>(GetProcAddress(m_biblioteca, "ForeignToRtf32"));
        ASSERT_TRUE(m_reconoce && m_convierte && GetProcAddress(m_biblioteca, "InitConverter32"));
    }
    void TearDown() override { FreeLibrary(m_biblioteca); }

    QString Escribir(const QString& nombre, const QByteArray& bytes) {
        const QString ruta = m_dir.filePath(nombre);
        EXPECT_TRUE(testsupport::writeFile(ruta, bytes));
        return ruta;
    }
    short Reconoce(const QString& ruta) {
        HGLOBAL archivo = BlockWithText(QFile::encodeName(ruta));
        HGLOBAL clase = GlobalAlloc(256);
        const short r = m_reconoce(archivo, clase);
        GlobalFree(archivo);
        GlobalFree(clase);
        return r;
    }
    // The converter's result; the RTF read back goes into `documento`.
    short Convertir(const QString& ruta, terdoc::Document& documento) {
        g_salida.clear();
        g_llamadas = 0;
        HGLOBAL archivo = BlockWithText(QFile::encodeName(ruta));
        g_buffer = GlobalAlloc(4096);
        const short r = m_convierte(archivo, nullptr, g_buffer, nullptr, nullptr, Recibir);
        GlobalFree(g_buffer);
        GlobalFree(archivo);
        if (r == fceNoErr) {
            EXPECT_TRUE(rtf::read(g_salida, documento).ok);
        }
        return r;
    }

private:
    QTemporaryDir m_dir;
    HMODULE m_biblioteca = nullptr;
    IsFormatCorrect32Fn m_reconoce = nullptr;
    ForeignToRtf32Fn m_convierte = nullptr;
};

}  // namespace

TEST_F(Convertidor, TextoEnSusCodificacionesYHTML) {
    struct Caso {
        const char* nombre;
        QByteArray bytes;
        QString texto;
    };
    const Caso casos[] = {
        {"utf8.txt", "A\xc3\xb1o\r\nsegunda", QString::fromUtf8("Año\u2029segunda")},
        {"bom.txt", "\xef\xbb\xbfHola\n", QStringLiteral("Hola")},
        {"ansi.txt", "A\xf1o \x80", QString::fromUtf8("Año €")},
        {"pagina.html",
         "<html><head><meta charset=\"utf-8\"></head><body><p>Uno <b>dos</b></p>"
         "<p>Se\xc3\xb1or</p></body></html>",
         QString::fromUtf8("Uno dos\u2029Señor")},
        {"sin_extension", "<!DOCTYPE html><body>Hola</body>", QStringLiteral("Hola")},
    };
    for (const auto& c : casos) {
        const QString ruta = Escribir(QString::fromLatin1(c.nombre), c.bytes);
        EXPECT_EQ(Reconoce(ruta), 1) << c.nombre;
        terdoc::Document documento;
        ASSERT_EQ(Convertir(ruta, documento), fceNoErr) << c.nombre;
        EXPECT_EQ(documento.text().toRawText().trimmed(), c.texto) << c.nombre;
    }
}

TEST_F(Convertidor, HTMLConservaElFormato) {
    const QString ruta = Escribir("f.html", "<html><body><p>a <b>negrita</b></p></body></html>");
    terdoc::Document documento;
    ASSERT_EQ(Convertir(ruta, documento), fceNoErr);
    EXPECT_TRUE(g_salida.startsWith("{\\rtf1"));
    const int pos = int(documento.text().toPlainText().indexOf(QLatin1String("negrita")));
    QTextCursor cursor(&documento.text());
    cursor.setPosition(pos + 1);
    EXPECT_GE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(Convertidor, UnTextoLargoSaleEnVariosBloques) {
    const QByteArray linea = QByteArray(99, 'x') + '\n';
    const QString ruta = Escribir("largo.txt", linea.repeated(200));
    terdoc::Document documento;
    ASSERT_EQ(Convertir(ruta, documento), fceNoErr);
    EXPECT_GT(g_llamadas, 4);
    EXPECT_EQ(documento.text().blockCount(), 200);
}

TEST_F(Convertidor, ArchivosQueNoSonTextoNiExisten) {
    const QString binario = Escribir("foto.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    terdoc::Document documento;
    EXPECT_EQ(Reconoce(binario), 0);
    EXPECT_EQ(Convertir(binario, documento), fceWrongFileType);
    EXPECT_EQ(Reconoce(QStringLiteral("/no/existe.txt")), 0);
    EXPECT_EQ(Convertir(QStringLiteral("/no/existe.txt"), documento), fceOpenInFileErr);
}
