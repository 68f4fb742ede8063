// The program's shell: start with the splash, the main window, the shared error report and
// what a failing connection shows.

#include "vars/Arranque.h"
#include "vars/frmPrinicpal.h"
#include "vars/frmSplash.h"
#include "vars/frmVariable.h"
#include "vars/modGeneral.h"

#include "data/devars.h"
#include "forms/runtime.h"
#include "oleaut/error.h"
#include "registry/profile.h"
#include "testsupport/responder.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Programa : public testing::Test {
protected:
    void SetUp() override { IniciarAplicacion(); }
    testsupport::ScriptedResponder responder;
};

TEST_F(Programa, LaVentanaPrincipalCargaConLaPresentacionDelante) {
    frmPrinicpal principal;
    bool bPrincipalVisible = true;
    responder.answerDialog([&](QDialog& d) {
        auto& splash = dynamic_cast<frmSplash&>(d);
        bPrincipalVisible = principal.isVisible();
        EXPECT_EQ(splash.parentWidget(), &principal);
        EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("Versión 1.0.0"));
        EXPECT_EQ(splash.lblProductName->text(), forms::App::Title());
        EXPECT_EQ(splash.Reloj->interval(), 1000);
        return framework::IDOK;
    });
    principal.Load();
    EXPECT_FALSE(bPrincipalVisible);
    EXPECT_EQ(principal.windowTitle(), QStringLiteral("QNVars"));
    EXPECT_EQ(principal.lblVersion->text(), QStringLiteral("Versión 1.0.0"));
    EXPECT_EQ(principal.mnuSalir->text(), QStringLiteral("&Salir...."));

    principal.show();
    principal.mnuSalir->trigger();
    EXPECT_FALSE(principal.isVisible());
}

TEST_F(Programa, LaPresentacionSeCierraConUnaTeclaUnClicOSuReloj) {
    const std::function<void(frmSplash&)> kCierres[] = {
        [](frmSplash& s) { QTest::keyClick(&s, Qt::Key_A); },
        [](frmSplash& s) { QTest::mouseClick(s.Frame1, Qt::LeftButton); },
        [](frmSplash& s) { QTest::mouseClick(s.lblVersion, Qt::LeftButton); },
        [](frmSplash& s) { QMetaObject::invokeMethod(s.Reloj, "timeout"); },
    };
    for (const auto& cerrar : kCierres) {
        frmSplash splash;
        splash.Load();
        splash.show();
        ASSERT_TRUE(splash.isVisible());
        EXPECT_TRUE(splash.Reloj->isActive());
        cerrar(splash);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(splash.Reloj->isActive());
    }
}

TEST_F(Programa, ElInformeDeErroresOfreceElNumeroYLaDescripcion) {
    for (int respuesta : {forms::vbNo, forms::vbYes}) {
        responder.answerMessage(respuesta);
        if (respuesta == forms::vbYes) responder.answerMessage(forms::vbOK);
        try {
            throw oleaut::AutomationError(oleaut::hr(0x80040E14), QStringLiteral("ODBC"),
                                          QStringLiteral("Sintaxis incorrecta"));
        } catch (...) {
            MostrarError(QStringLiteral("No se pudo borrar el Grupo"));
        }
    }
    ASSERT_EQ(responder.messages().size(), 3u);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(responder.messages()[i].text,
                  QStringLiteral("No se pudo borrar el Grupo\r¿Desea ver más información?"));
        EXPECT_EQ(responder.messages()[i].type, forms::vbYesNo | forms::vbInformation);
    }
    EXPECT_EQ(responder.messages()[2].text, QStringLiteral("-2147217900:Sintaxis incorrecta"));
    EXPECT_EQ(responder.messages()[2].type, forms::vbOKOnly);
    for (const auto& m : responder.messages()) EXPECT_EQ(m.caption, forms::App::Title());

    // The runtime's own errors show their short number.
    responder.answerMessage(forms::vbYes);
    responder.answerMessage(forms::vbOK);
    try {
        forms::ThrowInvalidIndex("ListBox");
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo agregar variable"));
    }
    EXPECT_EQ(responder.messages().back().text,
              QStringLiteral("381:Índice de matriz de propiedades no válido"));
}

// Without the data source the editor still opens: each fill reports the driver's text.
TEST_F(Programa, UnaConexionFallidaSeInformaConElTextoDelControlador) {
    ConfigurarDeVars(CadenaConexionVars(QStringLiteral("NoExiste")));
    for (int i = 0; i < 2; ++i) {
        responder.answerMessage(forms::vbYes);
        responder.answerMessage(forms::vbOK);
    }
    frmVariable f;
    responder.answerDialog([](QDialog& d) {
        auto& e = dynamic_cast<frmVariable&>(d);
        EXPECT_EQ(e.m_nTipo, 1);
        e.cmdCancelar->click();
        return framework::IDOK;
    });
    f.Show();
    EXPECT_TRUE(f.m_bCancelo);
    const QStringList textos = responder.messageTexts();
    ASSERT_EQ(textos.size(), 4);
    EXPECT_EQ(textos[0], QStringLiteral("No se pudo cargar grupos\r¿Desea ver más información?"));
    EXPECT_EQ(textos[2],
              QStringLiteral("No se pudo leer lista de formatos\r¿Desea ver más información?"));
    QString strDriver;
    try {
        ado::Connection().Open(CadenaConexionVars(QStringLiteral("NoExiste")));
    } catch (const oleaut::AutomationError& e) {
        strDriver = e.description();
    }
    ASSERT_FALSE(strDriver.isEmpty());
    EXPECT_EQ(textos[1], QStringLiteral("-2147467259:") + strDriver);
    EXPECT_EQ(textos[3], textos[1]);
}

TEST_F(Programa, CadaElementoDelMenuAbreSuFormaSobreLaVentanaPrincipal) {
    ConfigurarDeVars(CadenaConexionVars(QStringLiteral("NoExiste")));
    responder.answerMessagesAlways(forms::vbNo);  // the forms' loads fail without the database
    frmPrinicpal principal;
    const std::pair<QAction*, const char*> kElementos[] = {
        {principal.mnuAdministrar, "frmVariables"},
        {principal.mnuImprimir, "dlgGrupos"},
        {principal.mnuGrupos, "frmGrupos"},
        {principal.mnuRadidars, "frmRadidars"},
    };
    for (const auto& [elemento, forma] : kElementos) {
        ASSERT_TRUE(elemento->isEnabled()) << forma;
        responder.answerDialog([&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), &principal);
            EXPECT_TRUE(d.isModal());
            return framework::IDCANCEL;
        });
        elemento->trigger();
        EXPECT_EQ(responder.dialogClasses().back(), QString::fromLatin1(forma));
    }
    EXPECT_EQ(responder.dialogClasses().size(), 4);
}

TEST(Arranque, ElOrigenDeDatosVieneDeLaLineaDeOrdenesOLaConfiguracion) {
    const QString programa = QStringLiteral("QNVars");
    EXPECT_EQ(OrigenDatos({programa}), QStringLiteral("QNVars"));
    registry::Profile(QStringLiteral("TALVEN"), QStringLiteral("QNVars"))
        .WriteProfileString(QStringLiteral("Conexión"), QStringLiteral("Origen de datos"),
                            QStringLiteral("Guardado"));
    EXPECT_EQ(OrigenDatos({programa}), QStringLiteral("Guardado"));
    EXPECT_EQ(OrigenDatos({programa, QStringLiteral("--dsn"), QStringLiteral("Pruebas")}),
              QStringLiteral("Pruebas"));
    EXPECT_EQ(OrigenDatos({programa, QStringLiteral("-dsn=Otra")}), QStringLiteral("Otra"));
    EXPECT_EQ(CadenaConexionVars(QStringLiteral("Otra")),
              QStringLiteral("PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Persist Security "
                             "Info=False;Data Source=Otra;"));
}

}  // namespace
