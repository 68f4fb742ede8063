#include "vista_fixture.h"

#include "dialogs/BuscarDlg.h"
#include "dialogs/CalculadoraDlg.h"
#include "dialogs/SinonimosDlg.h"
#include "testsupport/responder.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using framework::IDOK;

class Herramientas : public VistaTest {};

TEST_F(Herramientas, CalculadoraCopiaElNumeroEnElCursor) {
    testsupport::ScriptedResponder r;
    r.answerDialog([](QDialog& d) {
        auto& calc = static_cast<CCalculadoraDlg&>(d);
        for (int id : {IDC_CALC_0 + 1, IDC_CALC_ENTRE, IDC_CALC_0 + 3, IDC_CALC_IGUAL})
            calc.OnComando(id);
        return IDOK;
    });
    escribir(QStringLiteral("x = "));
    m_pVista->OnCalculadora();
    EXPECT_EQ(texto(), "x = 0.3333333");
}

TEST_F(Herramientas, SinonimoReemplazaLaPalabraDelCursor) {
    escribir(QStringLiteral("una casa grande"));
    ter::SetTerCursorAbsPos(te(), 6);
    QString palabraPedida;
    testsupport::ScriptedResponder r;
    r.answerDialog([&](QDialog& d) {
        auto& dlg = static_cast<CSinonimosDlg&>(d);
        palabraPedida = dlg.m_strPalabra;
        dlg.m_strPalabra = QStringLiteral("morada");
        return IDOK;
    });
    m_pVista->OnSinonimos();
    EXPECT_EQ(palabraPedida, QStringLiteral("casa"));
    EXPECT_EQ(texto(), "una morada grande");
}

TEST_F(Herramientas, BuscarUnDialogoPorVistaQueSoloSeOculta) {
    escribir(QStringLiteral("uno dos"));
    m_pVista->OnBuscar();
    CBuscarDlg* pDlg = m_pVista->m_dlgBuscar;
    ASSERT_TRUE(pDlg);
    EXPECT_TRUE(pDlg->isVisible());
    EXPECT_EQ(pDlg->m_nInicio, 7);
    pDlg->OnCancelar();
    EXPECT_FALSE(pDlg->isVisible());
    m_pVista->OnBuscar();
    EXPECT_EQ(m_pVista->m_dlgBuscar, pDlg);
    // Back from the view the caret is the new start; back from anything else it is not.
    ter::SetTerCursorAbsPos(te(), 3);
    QWidget otra;
    emit qApp->focusChanged(&otra, pDlg->m_edTexto);
    EXPECT_EQ(pDlg->m_nInicio, 7);
    emit qApp->focusChanged(ter::TerWidget(te()), pDlg->m_edTexto);
    EXPECT_EQ(pDlg->m_nInicio, 3);
    pDlg->hide();
}

}  // namespace
