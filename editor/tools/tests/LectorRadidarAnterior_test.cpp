// Files of the predecessor's layout opened as the editor opens them: their header values, their
// three areas and their tags converted into template fields.

#include "app/carpetas.h"
#include "base/cp1252.h"
#include "document/QNEditorDoc.h"
#include "document/codificacion.h"
#include "escritor_anterior.h"
#include "framework/archive.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"
#include "testsupport/testdb.h"
#include "tools/medidas.h"
#include "ventana_prueba.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace anteriortest;

namespace {

// "name=text" of every template field of the body, in order.
QStringList Campos(const Ventana& v) {
    QStringList campos;
    for (int modo = ter::FIND_FIRST; ter::TerFindField(v.te(), modo, QString(), 0, 0);
         modo = ter::FIND_NEXT) {
        char nombre[128] = {}, texto[2048] = {};
        ter::GetTerFieldText(v.te(), ter::kCurrentPosition, ter::FIELD_NAME, nombre, 128);
        ter::GetTerFieldText(v.te(), ter::kCurrentPosition, ter::FIELD_TEXT, texto, 2048);
        campos << cp1252::decode(nombre) + u'=' + cp1252::decode(texto);
    }
    return campos;
}

class Anteriores : public ::testing::Test {
protected:
    // Opens the legacy file in a new window; the window stays for the test.
    Ventana& Abrir(const QByteArray& bytes, bool bEspera = true) {
        const QString ruta = m_dir.filePath(QStringLiteral("antiguo%1.dqn").arg(m_ventanas.size()));
        EXPECT_TRUE(testsupport::writeFile(ruta, bytes));
        m_ventanas.push_back(std::make_unique<Ventana>());
        Ventana& v = *m_ventanas.back();
        v.doc.m_strConexion = m_strConexion;
        EXPECT_EQ(bool(v.doc.OnOpenDocument(ruta)), bEspera);
        v.doc.DesbloquearArchivo();
        return v;
    }
    // A QNVars database holding NOMBRE (42) and Si (7).
    void ConBaseDeVariables() {
        m_base = std::make_unique<adotest::TestDatabase>(adotest::Server::SQLite);
        m_base->runScript(QStringLiteral(QN_SCRIPTS_QNVARS "/sqlite.sql"));
        m_base->run(
            {"INSERT INTO VAR_VARIABLE (var_variable, var_nombre, var_tipo) VALUES (42, 'NOMBRE', "
             "3)",
             "INSERT INTO VAR_VARIABLE (var_variable, var_nombre, var_tipo) VALUES (7, 'Si', 3)"});
        m_strConexion = m_base->connectionString();
    }
    static Anterior Cuerpo(const QString& texto, std::uint16_t version = 261) {
        Anterior a;
        a.version = version;
        a.cuerpo = Area(texto);
        return a;
    }

    QTemporaryDir m_dir;
    testsupport::ScriptedResponder m_responder;
    std::unique_ptr<adotest::TestDatabase> m_base;
    QString m_strConexion;
    std::vector<std::unique_ptr<Ventana>> m_ventanas;
};

QString Codificada(QString clave) {
    CodificarClave(clave, ClaveEditor());
    return clave;
}

}  // namespace

TEST_F(Anteriores, CadaVersionConSusValoresYAreas) {
    struct Caso {
        std::uint16_t version;
        const char* firma;
        const char* clave;
        const char* firmaEsperada;
        const char* claveEsperada;
    };
    const Caso casos[] = {
        {256, "F", "c", "", ""},  // only the areas, pulled in clear
        {257, "F", "c", "", ""},  // the page values, no strings
        {258, "F", "", "", ""},   // an empty password stays empty
        {258, "F", "clave", "", "clave"},
        {259, "F", "clave", "", "clave"},  // pulled strings scrambled
        {260, "F", "clave", "", "clave"},  // streams
        {261, "Ana P\xe9rez", "clave", "Ana P\xe9rez", "clave"},
    };
    for (const auto& c : casos) {
        Anterior a;
        a.version = c.version;
        a.firma = cp1252::decode(c.firma);
        a.clave = QString::fromLatin1(c.clave);
        a.valores = {1, 700, 650, 0, 12240, 15840, 1, 1, 1441, 567, 1000, 1200};
        a.encabezado = Area(QStringLiteral("Encabezado viejo"));
        a.pie = Area(QStringLiteral("Pie viejo"));
        a.cuerpo = Area(QString::fromUtf8("Cuerpo con acentos: año\nSegundo párrafo"));
        // A protected document asks for its password: the one it had opens it.
        if (*c.claveEsperada)
            m_responder.answerDialog([&](QDialog& d) {
                d.findChild<QLineEdit*>("1009")->setText(QString::fromLatin1(c.claveEsperada));
                d.accept();
                return int(framework::IDOK);
            });
        Ventana& v = Abrir(Escribir(a));
        const QString titulo = QStringLiteral("versión %1").arg(c.version);
        EXPECT_EQ(v.doc.m_strFirma, cp1252::decode(c.firmaEsperada)) << qPrintable(titulo);
        EXPECT_EQ(v.doc.m_strClave, Codificada(QString::fromLatin1(c.claveEsperada)))
            << qPrintable(titulo);
        EXPECT_GT(v.doc.m_tCreado, 0u);
        const QByteArray rtf = v.RTF();
        for (const char* texto : {"Cuerpo con acentos: a\\'f1o", "Segundo p\\'e1rrafo",
                                  "Encabezado viejo", "Pie viejo"})
            EXPECT_TRUE(rtf.contains(texto)) << qPrintable(titulo) << " " << texto;
        int izq = 0, der = 0, sup = 0, inf = 0, enc = 0, pie = 0;
        ter::GetTerMargins(v.te(), 0, &izq, &der, &sup, &inf, &enc, &pie);
        if (c.version >= 257) {
            // Each length rounded to a hundredth of a centimetre: 567 stays, 1441 does not.
            EXPECT_EQ(izq, TextoATwips(TwipsATexto(1441))) << qPrintable(titulo);
            EXPECT_EQ(
                (std::array{der, sup, inf, enc, pie}),
                (std::array{567, TextoATwips(TwipsATexto(1000)), TextoATwips(TwipsATexto(1200)),
                            TextoATwips(TwipsATexto(650)), TextoATwips(TwipsATexto(700))}))
                << qPrintable(titulo);
        }
        EXPECT_FALSE(v.doc.m_bPlantilla);
    }
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Anteriores, ValoresDePaginaDelLector) {
    struct Caso {
        std::array<std::int32_t, 12> valores;
        int altoTexto, anchoTexto;
    };
    const Caso casos[] = {
        // Landscape letter: the text width comes from 15840, the height from 12240.
        {{1, 720, 720, 0, 0, 0, 1, 2, 1134, 1134, 567, 567}, 12240 - 2 * 567, 15840 - 2 * 1134},
        // A code of the user's own gives the letter size.
        {{1, 720, 720, 0, 5000, 5000, 256, 1, 567, 567, 567, 567}, 15840 - 1134, 12240 - 1134},
    };
    for (const auto& c : casos) {
        Anterior a = Cuerpo(QStringLiteral("x"), 257);
        a.valores = c.valores;
        QByteArray bytes = Escribir(a);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        framework::CArchive ar(&buffer, framework::CArchive::load);
        WORD version = 0;
        ar >> version;
        CLectorRadidarAnterior lector;
        lector.Crear();
        ASSERT_TRUE(lector.Leer(ar, version));
        EXPECT_EQ(lector.m_nAltoTexto, c.altoTexto);
        EXPECT_EQ(lector.m_nAnchoTexto, c.anchoTexto);
    }
}

TEST_F(Anteriores, VersionIlegibleQuedaVaciaSinMensaje) {
    Anterior a = Cuerpo(QStringLiteral("Texto que no se lee"));
    a.version = 262;
    Ventana& v = Abrir(Escribir(a));
    EXPECT_FALSE(v.RTF().contains("Texto que no se lee"));
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Anteriores, DanadosYTruncadosSeRechazanSinRomperNada) {
    m_responder.answerMessagesAlways(framework::IDOK);
    Anterior a = Cuerpo(QStringLiteral("Hola"), 261);
    a.firma = QStringLiteral("F");
    a.encabezado = Area(QStringLiteral("E"));
    Anterior tirado = a;
    tirado.version = 259;
    Anterior basura = a;
    basura.cuerpo = "esto no es RTF";
    const QByteArray completo = Escribir(a);
    const QByteArray completo259 = Escribir(tirado);
    const QByteArray casos[] = {
        completo.left(3),
        completo.left(20),
        completo.left(completo.size() - 5),
        completo259.left(40),
        completo259.left(completo259.size() - 2),
        Escribir(basura),
        completo.left(completo.size() - 1) + QByteArray(4, '\xff'),
    };
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->setText(QStringLiteral("lo que había"));
    for (const QByteArray& bytes : casos) {
        const size_t antes = m_responder.messages().size();
        Abrir(bytes, false);
        EXPECT_GT(m_responder.messages().size(), antes) << bytes.size();
    }
    EXPECT_EQ(portapapeles->text(), QStringLiteral("lo que había"));
}

TEST_F(Anteriores, EtiquetasConvertidasEnCamposDePlantilla) {
    ConBaseDeVariables();
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->setText(QStringLiteral("lo que había"));
    Ventana& v = Abrir(Escribir(Cuerpo(QString::fromUtf8(
        "<CONDICIONAL:Firma@Si@No>\n<Si> con firma <No> sin firma\n<FIN CONDICIONAL>\n"
        "Estimado <NOMBRE>, <DESCONOCIDO>, <a <Si>\n<  >, <123456789012345678901234567890>, "
        "<sin cierre"))));
    EXPECT_EQ(Campos(v), QStringList({"CND:0001:INI=<01:CONDICIONAL:Firma>", "CND:0001:OPC=<01:Si>",
                                      "CND:0001:OPC=<01:No>", "CND:0001:FIN=<01:FIN CONDICIONAL>",
                                      "QNV:0000002A=<NOMBRE>", "QNV:00000007=<Si>"}));
    // What is no tag, and a name that no variable has, stay as text.
    const QByteArray rtf = v.RTF();
    for (const char* texto :
         {"<DESCONOCIDO>", "<a ", "<123456789012345678901234567890>", "<sin cierre"})
        EXPECT_TRUE(rtf.contains(texto)) << texto;
    EXPECT_TRUE(v.doc.m_bPlantilla);
    EXPECT_EQ(portapapeles->text(), QStringLiteral("lo que había"));
}

TEST_F(Anteriores, OnceSeccionesNumeradasEnHexadecimal) {
    ConBaseDeVariables();
    QString texto;
    for (int i = 0; i < 11; ++i)
        texto += QStringLiteral("<CONDICIONAL:P%1@A>\n<A>\n<FIN CONDICIONAL>\n").arg(i);
    Ventana& v = Abrir(Escribir(Cuerpo(texto)));
    const QStringList campos = Campos(v);
    ASSERT_EQ(campos.size(), 33);
    EXPECT_EQ(campos[30], "CND:000B:INI=<0B:CONDICIONAL:P10>");
    EXPECT_EQ(campos[31], "CND:000B:OPC=<0B:A>");
}

TEST_F(Anteriores, SinConexionSoloLosCamposQueYaTenia) {
    struct Caso {
        const char* cuerpo;
        QStringList campos;
    };
    const Caso casos[] = {
        {"Estimado <NOMBRE>", {}},
        {"Estimado {42:<NOMBRE>} y <OTRO>", {"QNV:0000002A=<NOMBRE>"}},
    };
    for (const auto& c : casos) {
        Ventana& v = Abrir(Escribir(Cuerpo(QString::fromUtf8(c.cuerpo))));
        EXPECT_EQ(Campos(v), c.campos) << c.cuerpo;
        EXPECT_EQ(bool(v.doc.m_bPlantilla), !c.campos.isEmpty()) << c.cuerpo;
        EXPECT_TRUE(v.RTF().contains(c.campos.isEmpty() ? "<NOMBRE>" : "<OTRO>"));
    }
}

TEST_F(Anteriores, NumeroDePaginaYPrimeraPagina) {
    Anterior a = Cuerpo(QStringLiteral("Cuerpo <#PAG#>"));
    a.encabezado = Area(QStringLiteral("P\xe1gina <#PAG#> de <#PAG#>"));
    a.valores[0] = 5;
    Ventana& v = Abrir(Escribir(a));
    const QByteArray rtf = v.RTF();
    EXPECT_FALSE(rtf.contains("<#PAG#>"));
    EXPECT_GE(rtf.count("PAGE"), 3);
    int formato = 0, reinicio = 0, primera = 0;
    ter::GetTerPageNumbering(v.te(), 0, &formato, &reinicio, &primera);
    EXPECT_EQ(primera, 5);

    // With neither page header nor footer the token stays in the body.
    Ventana& solo = Abrir(Escribir(Cuerpo(QStringLiteral("Cuerpo <#PAG#>"))));
    EXPECT_TRUE(solo.RTF().contains("<#PAG#>"));
}

TEST_F(Anteriores, UnFlujoGrandeSeLeePorPartes) {
    QString largo;
    for (int i = 0; i < 400; ++i) largo += QStringLiteral("L\xednea %1 del cuerpo largo\n").arg(i);
    Anterior a = Cuerpo(largo, 260);
    ASSERT_GT(a.cuerpo.size(), 10000);
    Ventana& v = Abrir(Escribir(a));
    EXPECT_TRUE(v.RTF().contains("nea 399 del cuerpo largo"));
}

TEST_F(Anteriores, UnFalloDeLaBaseSeAnotaYLasEtiquetasQuedanComoTexto) {
    m_strConexion = QStringLiteral("DSN=NoExisteQNVars;");
    Ventana& v = Abrir(Escribir(Cuerpo(QStringLiteral("Estimado <NOMBRE>"))));
    EXPECT_TRUE(Campos(v).isEmpty());
    EXPECT_FALSE(v.doc.m_bPlantilla);
    EXPECT_TRUE(v.RTF().contains("<NOMBRE>"));
    EXPECT_TRUE(testsupport::readFile(CCarpetas::RutaBitacora())
                    .contains("ResolverVariableQNVar: Error: "));
}
