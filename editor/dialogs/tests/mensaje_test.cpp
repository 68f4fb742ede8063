// The shared message dialog and the tip of the day.

#include "app/ajustes.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/SugerenciaDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>

#include <cerrno>
#include <cstring>

using namespace framework;

namespace {

TEST(Mensaje, TextosEnSuSitio) {
    CMensajeDlg d;
    d.m_strEncabezado = "Validar conexión a base de datos";
    d.m_strMensaje = "No se pudo validar.";
    d.OnInitDialog();
    EXPECT_EQ(d.findChild<QLabel*>("Encabezado")->text(), "Validar conexión a base de datos");
    EXPECT_EQ(d.findChild<QLabel*>("Mensaje")->text(), "No se pudo validar.");
}

TEST(Mensaje, MasInformacion) {
    struct Caso {
        DWORD codigo;
        const char* detalle;
        QString esperado;  // empty: nothing is shown
    };
    const Caso casos[] = {
        {0, "", QString()},
        {0, "Causa técnica", QString::fromUtf8("Causa técnica")},
        {ENOENT, "Detalle",
         QStringLiteral("[%1] %2\r\rDetalle")
             .arg(ENOENT)
             .arg(QString::fromLocal8Bit(std::strerror(ENOENT)))},
    };
    for (const Caso& c : casos) {
        testsupport::ScriptedResponder responder;
        if (!c.esperado.isEmpty()) responder.answerMessage(IDOK);
        CMensajeDlg d;
        d.m_nCodigo = c.codigo;
        d.m_strDetalle = QString::fromUtf8(c.detalle);
        d.OnMasInformacion();
        EXPECT_EQ(responder.messageTexts(),
                  c.esperado.isEmpty() ? QStringList() : QStringList({c.esperado}));
    }
}

class Sugerencia : public testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    int siguiente() { return CAjustes::LeerEntero(kSeccionConfiguracion, "Sugerencia"); }
};

TEST_F(Sugerencia, EnOrdenYVuelveAEmpezar) {
    const std::pair<int, int> casos[] = {
        {2000, 2001}, {2010, 2000 + 1}, {3000, 2001}, {1999, 2001}, {2005, 2006}};
    for (const auto& [guardada, despues] : casos) {
        CAjustes::EscribirEntero(kSeccionConfiguracion, "Sugerencia", guardada);
        CSugerenciaDlg d;
        d.OnInitDialog();
        if (guardada == 2010) {
            EXPECT_EQ(siguiente(), 2011);
            d.OnProxima();  // string 2011 does not exist: back to the first
        }
        EXPECT_EQ(siguiente(), despues) << guardada;
        EXPECT_EQ(d.m_strSugerencia, framework::LoadString(static_cast<UINT>(despues - 1)));
    }
}

TEST_F(Sugerencia, CerrarGuardaSiSeMuestraAlIniciar) {
    CAjustes::EscribirTexto(kSeccionConfiguracion, "Mostrar Sugerencias", kValorNo);
    for (bool marcada : {false, true}) {
        CSugerenciaDlg d;
        d.OnInitDialog();
        EXPECT_TRUE(d.m_chkMostrar->isChecked());  // ticked whatever the setting
        d.m_chkMostrar->setChecked(marcada);
        d.OnOK();
        EXPECT_EQ(CAjustes::LeerTexto(kSeccionConfiguracion, "Mostrar Sugerencias"),
                  marcada ? kValorSi : kValorNo);
    }
}

}  // namespace
