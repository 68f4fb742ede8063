#include "document/formatos.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

TEST(Formatos, ExtensionesDeRutas) {
    struct Caso {
        const char* ruta;
        const char* extension;
        const char* cambiada;  // with ".bkqn"
    };
    const Caso kCasos[] = {
        {"/home/u/carta.dqn", "dqn", "/home/u/carta.bkqn"},
        {"/home/u/carta.DQN", "DQN", "/home/u/carta.bkqn"},
        {"/home/u/v1.2/carta", "", "/home/u/v1.2/carta.bkqn"},  // the folder's dot is not it
        {"/home/u/a.b.rtf", "rtf", "/home/u/a.b.bkqn"},
        {"carta", "", "carta.bkqn"},
        {".perfil", "perfil", ".perfil.bkqn"},  // a dot only in first place: appended
        {"/home/u/carta.", "", "/home/u/carta.bkqn"},
    };
    for (const Caso& c : kCasos) {
        EXPECT_EQ(GetExtension(c.ruta), c.extension) << c.ruta;
        EXPECT_EQ(CambiarExtension(c.ruta, ".bkqn"), c.cambiada) << c.ruta;
    }
}

TEST(Formatos, EntradasYHexadecimal) {
    EXPECT_EQ(FormatearEntrada("Plantilla", "S"), "<Plantilla:1:S>");
    EXPECT_EQ(FormatearEntrada("Clave", QString(26, QLatin1Char('A'))),
              "<Clave:1A:" + QString(26, QLatin1Char('A')) + ">");
    EXPECT_EQ(FormatearEntrada("Firma", ""), "<Firma:0:>");

    const QString conE1(QChar(0xE1));  // á, byte 0xE1
    EXPECT_EQ(AHexa(conE1), "E1");
    EXPECT_EQ(DeHexa("E1"), conE1);
    EXPECT_EQ(AHexa(QString::fromUtf8("€\x01z")), "80017A");
    EXPECT_EQ(DeHexa("80017A"), QString::fromUtf8("€\x01z"));
    EXPECT_EQ(DeHexa("e1f"), conE1);  // a lone final digit is dropped
    EXPECT_EQ(DeHexa(""), "");
    // Every byte survives the round trip, the five undefined ones of the code page included.
    QString todos;
    for (int b = 1; b < 256; ++b) todos += DeHexa(QString::asprintf("%02X", b));
    EXPECT_EQ(todos.size(), 255);
    EXPECT_EQ(DeHexa(AHexa(todos)), todos);
}

TEST(Formatos, TextoRTF) {
    struct Caso {
        const char* rtf;
        QString texto;
    };
    const Caso kCasos[] = {
        {"Informe anual}{\\author x}", "Informe anual"},
        {"Se\\'f1or \\{llaves\\}}", QString::fromUtf8("Señor {llaves}")},
        {"sin cierre", "sin cierre"},
        {"corte \\", "corte "},
        {"corte \\'e", "corte "},
        {"}", ""},
    };
    for (const Caso& c : kCasos) EXPECT_EQ(LeerTextoRTF(c.rtf), c.texto) << c.rtf;
}

class Encabezados : public ::testing::Test {
protected:
    QString archivo(const QByteArray& bytes) {
        const QString ruta = m_dir.filePath(QString::number(++m_n) + ".rtf");
        EXPECT_TRUE(testsupport::writeFile(ruta, bytes));
        return ruta;
    }
    QTemporaryDir m_dir;
    int m_n = 0;
};

TEST_F(Encabezados, ArchivoRTFPorSusPrimerosBytes) {
    EXPECT_TRUE(EsArchivoRTF(archivo("{\\rtf1\\ansi x}")));
    EXPECT_TRUE(EsArchivoRTF(archivo("{\\RTF1\\ANSI x}")));
    EXPECT_FALSE(EsArchivoRTF(archivo("{\\rtf1\\an")));  // fewer than 11 bytes
    EXPECT_FALSE(EsArchivoRTF(archivo("{\\rtf1 \\ansi x}")));
    EXPECT_FALSE(EsArchivoRTF(archivo(QByteArray("\x01\x20", 2) + "QNEditor")));
    EXPECT_FALSE(EsArchivoRTF(m_dir.filePath("no-existe.rtf")));
}

TEST_F(Encabezados, LecturaRapidaDelGrupoInfo) {
    const QByteArray inicio = "{\\rtf1\\ansi\\deff0";
    struct Caso {
        QByteArray contenido;
        bool plantilla;
        QString titulo, descripcion;
    };
    const QByteArray relleno(5000, 'x');
    const Caso kCasos[] = {
        {inicio + "{\\info{\\title Carta}{\\doccomm Para\\'e1 clientes}"
                  "{\\comment <Plantilla:1:S>}}}",
         true, "Carta", QString::fromUtf8("Paraá clientes")},
        // a protected template: its comment does not read exactly as the plain one
        {inicio + "{\\info{\\title T}{\\comment <Plantilla:1:S><Clave:4:A7B3>}}}", false, "T", ""},
        {inicio + "{\\info{\\comment <Plantilla:1:N>}}}", false, "", ""},
        // no information group in the file
        {inicio + relleno + "}", false, "", ""},
        // found after the first window
        {inicio + relleno + "{\\info{\\title Lejos}}" + relleno + "}", false, "Lejos", ""},
        // near the end of the first window: it slides once more to take the whole group
        {inicio + QByteArray(4096 - 17 - 40, 'x') + "{\\info{\\title Cerca del borde}" +
             QByteArray(3000, ' ') + "{\\comment <Plantilla:1:S>}}" + relleno,
         true, "Cerca del borde", ""},
    };
    for (const Caso& c : kCasos) {
        bool plantilla = !c.plantilla;
        QString titulo = "viejo", descripcion = "viejo";
        EXPECT_TRUE(LeerEncabezadoRTFInfo(archivo(c.contenido), plantilla, titulo, descripcion));
        EXPECT_EQ(plantilla, c.plantilla) << m_n;
        EXPECT_EQ(titulo, c.titulo) << m_n;
        EXPECT_EQ(descripcion, c.descripcion) << m_n;
    }
    bool plantilla = true;
    QString titulo = "x", descripcion = "x";
    EXPECT_FALSE(LeerEncabezadoRTFInfo(archivo("no es rtf"), plantilla, titulo, descripcion));
    EXPECT_FALSE(plantilla);
    EXPECT_TRUE(titulo.isEmpty() && descripcion.isEmpty());
    EXPECT_FALSE(LeerEncabezadoRTFInfo(m_dir.filePath("nada"), plantilla, titulo, descripcion));
}

}  // namespace
