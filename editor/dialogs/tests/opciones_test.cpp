// The Options dialog: every setting through its controls and back, the checks on "Aceptar",
// and the two connection tests against SQLite data sources.

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/OpcionesDlg.h"
#include "dialogs/SeleccionarCarpeta.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"
#include "testsupport/testdb.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

using namespace framework;

namespace {

const QString kConf = QStringLiteral("Configuración");

QString conf(const char* nombre) {
    return CAjustes::LeerTexto(kConf, QString::fromUtf8(nombre));
}
QString conexion(const char* nombre) {
    return CAjustes::LeerTexto(kSeccionConexion, QString::fromUtf8(nombre));
}

class Opciones : public testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        m_docs = m_entorno.root() + "/docs";
        m_plantillas = m_entorno.root() + "/plantillas";
        QDir().mkpath(m_docs);
        QDir().mkpath(m_plantillas);
        COpcionesDlg::s_fnAplicarOrtografia = [this](bool on) { m_ortografia.push_back(on); };
        g_bRevisarOrtografia = false;
        g_bGuardarEnRTF = true;
    }
    void TearDown() override { COpcionesDlg::s_fnAplicarOrtografia = nullptr; }
    testsupport::TempEnvironment m_entorno;
    testsupport::ScriptedResponder m_responder;
    QString m_docs, m_plantillas;
    std::vector<bool> m_ortografia;
};

TEST_F(Opciones, IdaYVueltaDeCadaAjuste) {
    CAjustes::EscribirTexto(kSeccionConexion, "QNVarsCon", "DSN=QNVars;");
    EscribirClaveConexion("QNVarsPwd", "secreta");
    COpcionesDlg d;
    d.OnInitDialog();
    EXPECT_EQ(d.m_edMinutos->text(), "10");
    EXPECT_EQ(d.m_edQNVarsCon->text(), "DSN=QNVars;");
    EXPECT_EQ(d.m_edQNVarsPwd->text(), "secreta");
    EXPECT_EQ(d.m_edQNVarsPwd->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.m_chkSinConexion->isChecked());
    EXPECT_TRUE(d.m_chkGuardarEnRTF->isChecked());

    d.m_edMinutos->setText("25");
    d.m_edDirDocs->setText("  " + m_docs + "  ");
    d.m_edDirPlantillas->setText(m_plantillas);
    d.m_edQNVarsCon->setText("DSN=Otra; ");
    d.m_edQNVarsUsr->setText("ana");
    d.m_edQNVarsPwd->setText("nueva");
    d.m_edDatosCon->setText("DSN=Datos;");
    d.m_edDatosUsr->setText("luis");
    d.m_edDatosPwd->setText("clave2");
    for (QCheckBox* c : {d.m_chkCopiaSeguridad, d.m_chkAutoGuardar, d.m_chkRevisarOrtografia,
                         d.m_chkRecordarDirDocs})
        c->setChecked(true);
    d.m_chkGuardarEnRTF->setChecked(false);
    d.m_chkSinConexion->setChecked(false);
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);

    EXPECT_EQ(CAjustes::LeerEntero(kConf, "AutoGuardarMins"), 25);
    EXPECT_EQ(conf("DirDocs"), m_docs + "/");
    EXPECT_EQ(conf("DirDocsOrig"), m_docs + "/");
    EXPECT_EQ(CCarpetas::DirDocs(), m_docs + "/");
    EXPECT_EQ(conf("DirPlantillas"), m_plantillas);
    for (const char* si : {"CopiaSeguridad", "AutoGuardar", "RevisarOrtografía", "RecordarDirDocs"})
        EXPECT_EQ(conf(si), kValorSi) << si;
    EXPECT_EQ(conf("GuardarEnRTF"), kValorNo);
    EXPECT_EQ(conf("Sin Conexión"), kValorNo);
    EXPECT_FALSE(g_bGuardarEnRTF);
    EXPECT_TRUE(g_bRevisarOrtografia);
    EXPECT_EQ(m_ortografia, std::vector<bool>{true});
    EXPECT_TRUE(g_bUsarDirInicial);
    EXPECT_EQ(conexion("QNVarsCon"), "DSN=Otra; ");  // written as typed
    EXPECT_EQ(conexion("QNVarsUsr"), "ana");
    EXPECT_EQ(conexion("DatosCon"), "DSN=Datos;");
    EXPECT_EQ(conexion("DatosUsr"), "luis");
    EXPECT_EQ(LeerClaveConexion("QNVarsPwd"), "nueva");
    EXPECT_EQ(LeerClaveConexion("DatosPwd"), "clave2");
    EXPECT_NE(conexion("DatosPwd"), "clave2");  // stored scrambled

    COpcionesDlg otra;
    otra.OnInitDialog();
    EXPECT_EQ(otra.m_edDirDocs->text(), m_docs + "/");
    EXPECT_EQ(otra.m_edDatosPwd->text(), "clave2");
    EXPECT_TRUE(otra.m_chkRevisarOrtografia->isChecked());
    EXPECT_FALSE(otra.m_chkSinConexion->isChecked());
}

TEST_F(Opciones, CarpetaDeDocumentosVaciaEsLaDelEscritorio) {
    COpcionesDlg d;
    d.OnInitDialog();
    d.m_edDirDocs->clear();
    d.OnOK();
    const QString escritorio =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
    EXPECT_EQ(conf("DirDocs"), escritorio);
    EXPECT_EQ(conf("DirDocsOrig"), escritorio);
    EXPECT_TRUE(QFileInfo(escritorio).isDir());
    EXPECT_TRUE(m_ortografia.empty());  // unchanged: the views are left alone
}

TEST_F(Opciones, CarpetasQueNoLoSonSeRechazan) {
    ASSERT_TRUE(testsupport::writeFile(m_docs + "/archivo.txt", "x"));
    struct Caso {
        bool documentos;
        QString valor;
        const char* mensaje;
    };
    const Caso casos[] = {{true, m_docs + "/archivo.txt", "Directorio para documentos inválido"},
                          {false, m_docs + "/no-existe", "Directorio para plantillas inválido"}};
    for (const Caso& c : casos) {
        COpcionesDlg d;
        d.OnInitDialog();
        (c.documentos ? d.m_edDirDocs : d.m_edDirPlantillas)->setText(c.valor);
        m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_NE(d.result(), IDOK);
        EXPECT_EQ(m_responder.messageTexts().last(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_TRUE(conf("DirDocs").isEmpty());
}

TEST_F(Opciones, MinutosEntreUnoYCientoVeinte) {
    const std::pair<const char*, bool> casos[] = {
        {"0", false}, {"121", false}, {"1", true}, {"120", true}};
    for (const auto& [minutos, acepta] : casos) {
        COpcionesDlg d;
        d.OnInitDialog();
        d.m_edMinutos->setText(QString::fromLatin1(minutos));
        if (!acepta) m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_EQ(d.result() == IDOK, acepta) << minutos;
    }
    EXPECT_TRUE(m_responder.messageTexts().at(0).contains("120"));
}

TEST_F(Opciones, MinutosGuardadosFueraDeRangoSeAvisanAlAbrir) {
    CAjustes::EscribirEntero(kConf, "AutoGuardarMins", 0);
    m_responder.answerMessage(IDOK);
    COpcionesDlg d;
    d.OnInitDialog();
    ASSERT_EQ(m_responder.messageTexts().size(), 1);
    EXPECT_TRUE(m_responder.messageTexts().front().contains("120"));
    EXPECT_EQ(d.m_edMinutos->text(), "0");
}

TEST_F(Opciones, LosMinutosSiguenALaCopiaPeriodica) {
    for (const char* guardado : {"No", "Sí"}) {
        CAjustes::EscribirTexto(kConf, "AutoGuardar", QString::fromUtf8(guardado));
        COpcionesDlg d;
        d.OnInitDialog();
        bool marcada = d.m_chkAutoGuardar->isChecked();
        EXPECT_EQ(d.m_edMinutos->isEnabled(), marcada) << guardado;
        for (int i = 0; i < 2; ++i) {
            d.m_chkAutoGuardar->click();
            marcada = !marcada;
            EXPECT_EQ(d.m_edMinutos->isEnabled(), marcada) << guardado;
        }
    }
}

TEST_F(Opciones, SinConexionDesactivaAmbasConexiones) {
    COpcionesDlg d;
    d.OnInitDialog();
    const QList<QWidget*> conexiones = {d.m_edQNVarsCon,     d.m_edQNVarsUsr,   d.m_edQNVarsPwd,
                                        d.m_edDatosCon,      d.m_edDatosUsr,    d.m_edDatosPwd,
                                        d.m_btnProbarQNVars, d.m_btnProbarDatos};
    for (bool sin : {true, false, true}) {
        if (d.m_chkSinConexion->isChecked() != sin) d.m_chkSinConexion->click();
        for (QWidget* w : conexiones) EXPECT_EQ(w->isEnabled(), !sin);
    }
}

TEST_F(Opciones, CancelarNoCambiaNada) {
    COpcionesDlg d;
    d.OnInitDialog();
    d.m_edDirPlantillas->setText(m_plantillas);
    d.m_chkRevisarOrtografia->setChecked(true);
    d.OnCancel();
    EXPECT_TRUE(conf("DirPlantillas").isEmpty());
    EXPECT_FALSE(g_bRevisarOrtografia);
    EXPECT_TRUE(m_ortografia.empty());
}

TEST_F(Opciones, ProbarConexiones) {
    adotest::TestDatabase base(adotest::Server::SQLite);
    base.writeDataSource("PruebaOpciones");
    COpcionesDlg d;
    d.OnInitDialog();
    d.m_chkSinConexion->click();
    ASSERT_TRUE(d.m_btnProbarDatos->isEnabled());

    // Without the QNVars connection neither test runs.
    m_responder.answerMessage(IDOK);
    d.OnProbar(false);
    EXPECT_EQ(m_responder.messageTexts().last(), "Por favor indique la conexión a QNVars");

    d.m_edQNVarsCon->setText("DSN=PruebaOpciones");
    d.m_edDatosCon->setText("DSN=NoExisteOpciones");
    m_responder.answerMessage(IDOK);
    d.OnProbar(true);
    EXPECT_EQ(m_responder.messageTexts().last(),
              QString::fromUtf8("Se pudo establecer con éxito la conexión"));

    CMensajeDlg* mostrado = nullptr;
    QString encabezado, mensaje, detalle;
    m_responder.answerDialog([&](QDialog& dlg) {
        mostrado = dynamic_cast<CMensajeDlg*>(&dlg);
        if (mostrado) {
            encabezado = mostrado->m_strEncabezado;
            mensaje = mostrado->m_strMensaje;
            detalle = mostrado->m_strDetalle;
        }
        return IDOK;
    });
    d.OnProbar(false);
    ASSERT_NE(mostrado, nullptr);
    EXPECT_EQ(encabezado, "Validar conexión a base de datos");
    EXPECT_EQ(mensaje, LoadString(163));
    EXPECT_TRUE(detalle.startsWith(" Error: ")) << qPrintable(detalle);
    EXPECT_TRUE(detalle.contains(" Description: ")) << qPrintable(detalle);
    d.OnCancel();
    EXPECT_TRUE(conexion("QNVarsCon").isEmpty());  // a test changes nothing
}

TEST(SeleccionarCarpeta, EstadoCortadoA35Caracteres) {
    const QString de35(35, u'a');
    EXPECT_EQ(CSeleccionarCarpeta::TextoEstado(de35), de35);
    EXPECT_EQ(CSeleccionarCarpeta::TextoEstado(de35 + "b"), de35 + "...");
}

TEST(SeleccionarCarpeta, CanceladoDevuelveLaInicial) {
    testsupport::ScriptedResponder responder;
    responder.answerDialog([](QDialog&) { return IDCANCEL; });
    CSeleccionarCarpeta carpeta("/tmp");
    EXPECT_EQ(carpeta.DoModal(), 2);
    EXPECT_EQ(carpeta.ObtenerRuta(), "/tmp");
}

}  // namespace
