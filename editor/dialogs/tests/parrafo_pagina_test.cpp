// The paragraph, page set-up and text-to-table dialogs: the values they show, lengths typed in
// centimetres and inches, values out of range refused, and results given back on OK only.

#include "dialogs/ConfigurarPaginaDlg.h"
#include "dialogs/ParrafoDlg.h"
#include "dialogs/TextoATablaDlg.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace framework;

namespace {

class Dialogos : public testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    testsupport::ScriptedResponder m_responder;
};

struct CasoInterlineado {
    int nEleccion;         // the caller's line spacing choice
    const char* linea;     // the caller's "Linea :" text
    const char* mostrado;  // the item selected at start
    const char* textoLinea;
};

TEST_F(Dialogos, ParrafoEligeElInterlineadoQueCorrespondeALaLinea) {
    const CasoInterlineado kCasos[] = {
        {1, "0,00 cm", "1,5 líneas", "0,69 cm"},  // 391 twips
        {2, "0,00 cm", "Doble", "0,85 cm"},       // 481 twips
        {0, "0,00 cm", "Simple", "0,00 cm"},
        {0, "0,71 cm", "Específico", "0,71 cm"},  // 400 twips
        {0, "0,69 cm", "1,5 líneas", "0,69 cm"},  // 391 twips typed as such
    };
    for (const CasoInterlineado& c : kCasos) {
        CParrafoDlg d;
        d.m_nInterlineado = c.nEleccion;
        d.m_strLinea = QString::fromUtf8(c.linea);
        d.OnInitDialog();
        EXPECT_EQ(d.m_cboInterlineado->currentText(), QString::fromUtf8(c.mostrado)) << c.linea;
        EXPECT_EQ(d.m_edtLinea->text(), QString::fromUtf8(c.textoLinea)) << c.linea;
    }
}

TEST_F(Dialogos, ParrafoSigueLoQueSeEscribeYSeElige) {
    CParrafoDlg d;
    d.m_strLinea = QStringLiteral("1 cm");
    d.OnInitDialog();
    EXPECT_EQ(d.m_cboInterlineado->currentIndex(), kInterlineadoEspecifico);
    d.m_edtLinea->setText(QStringLiteral("0"));
    d.OnLineaCambio();
    EXPECT_EQ(d.m_cboInterlineado->currentText(), QStringLiteral("Simple"));
    d.m_cboInterlineado->setCurrentIndex(kInterlineadoDoble);
    d.OnInterlineado(kInterlineadoDoble);
    EXPECT_EQ(d.m_edtLinea->text(), QStringLiteral("0,85 cm"));
    d.m_edtLinea->setText(QStringLiteral("0,3 pda"));
    d.m_cboInterlineado->setCurrentIndex(kInterlineadoEspecifico);
    d.OnInterlineado(kInterlineadoEspecifico);
    EXPECT_EQ(d.m_edtLinea->text(), QStringLiteral("0,3 pda")) << "Específico keeps the text";
}

TEST_F(Dialogos, ParrafoDevuelveSusValoresSoloAlAceptar) {
    CParrafoDlg d;
    d.m_strIzquierda = QStringLiteral("1,00 cm");
    d.m_nAlineacion = 1;
    d.OnInitDialog();
    EXPECT_EQ(d.m_edtIzquierda->text(), QStringLiteral("1,00 cm"));
    EXPECT_EQ(d.m_cboAlineacion->currentText(), QStringLiteral("Centrada"));
    EXPECT_EQ(d.m_cboAlineacion->count(), 4);
    d.m_edtIzquierda->setText(QStringLiteral("1 pda"));
    d.m_cboAlineacion->setCurrentIndex(3);
    d.OnCancel();
    EXPECT_EQ(d.m_strIzquierda, QStringLiteral("1,00 cm"));
    EXPECT_EQ(d.m_nAlineacion, 1);
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_strIzquierda, QStringLiteral("1 pda"));
    EXPECT_EQ(d.m_nAlineacion, 3);
}

class Pagina : public Dialogos {
protected:
    void SetUp() override {
        Dialogos::SetUp();
        m_d.m_nIzquierdo = 1701;
        m_d.m_nDerecho = 567;
        m_d.m_nSuperior = 1440;
        m_d.m_nInferior = -5;
        m_d.m_nEncabezado = 720;
        m_d.m_nPie = 0;
        m_d.m_nPapel = 9;
        m_d.m_nOrientacion = 2;
        m_d.m_nPrimeraPagina = 3;
        m_d.OnInitDialog();
    }
    CConfigurarPaginaDlg m_d;
};

TEST_F(Pagina, MuestraLosValoresDelLlamador) {
    EXPECT_EQ(m_d.m_edtIzquierdo->text(), QStringLiteral("3,00 cm"));
    EXPECT_EQ(m_d.m_edtDerecho->text(), QStringLiteral("1,00 cm"));
    EXPECT_EQ(m_d.m_edtSuperior->text(), QStringLiteral("2,54 cm"));
    EXPECT_EQ(m_d.m_edtInferior->text(), QStringLiteral("0,00 cm"));
    EXPECT_EQ(m_d.m_edtPrimeraPagina->text(), QStringLiteral("3"));
    EXPECT_EQ(m_d.m_cboPapel->currentText(), QStringLiteral("A4 (210 x 297 mm)"));
    EXPECT_EQ(m_d.m_cboPapel->count(), 6);
    EXPECT_TRUE(m_d.m_optHorizontal->isChecked());
    EXPECT_FALSE(m_d.m_optVertical->isChecked());
}

TEST_F(Pagina, LeeCentimetrosYPulgadasAlAceptar) {
    m_d.m_edtIzquierdo->setText(QStringLiteral("2,5 cm"));
    m_d.m_edtDerecho->setText(QStringLiteral("1 PDA"));
    m_d.m_edtSuperior->setText(QStringLiteral("1,5"));
    m_d.m_optVertical->setChecked(true);
    m_d.m_cboPapel->setCurrentIndex(0);
    m_d.OnOK();
    EXPECT_EQ(m_d.result(), IDOK);
    EXPECT_EQ(m_d.m_nIzquierdo, 1417);
    EXPECT_EQ(m_d.m_nDerecho, 1440);
    EXPECT_EQ(m_d.m_nSuperior, 850);
    EXPECT_EQ(m_d.m_nEncabezado, 720);
    EXPECT_EQ(m_d.m_nOrientacion, 1);
    EXPECT_EQ(m_d.m_nPapel, 1);
}

TEST_F(Pagina, RechazaUnaPrimeraPaginaFueraDeRango) {
    for (const char* n : {"0", "10001"}) {
        m_d.setResult(0);
        m_d.m_edtPrimeraPagina->setText(QString::fromLatin1(n));
        m_d.m_edtIzquierdo->setText(QStringLiteral("5 cm"));
        m_responder.answerMessage(IDOK);
        m_d.OnOK();
        EXPECT_EQ(m_d.result(), 0) << n << ": the dialog stays open";
        EXPECT_EQ(m_d.m_nIzquierdo, 1701) << n;
    }
    ASSERT_EQ(m_responder.messages().size(), 2u);
    EXPECT_EQ(m_responder.messages()[0].text,
              QStringLiteral("Escriba un número entero entre 1 y 10000."));
    m_d.m_edtPrimeraPagina->setText(QStringLiteral("10000"));
    m_d.OnOK();
    EXPECT_EQ(m_d.result(), IDOK);
    EXPECT_EQ(m_d.m_nPrimeraPagina, 10000);
}

TEST_F(Pagina, UnPapelQueLaListaNoTieneSeConserva) {
    CConfigurarPaginaDlg d;
    d.m_nPapel = 3;  // tabloid
    d.m_nOrientacion = 1;
    d.OnInitDialog();
    EXPECT_EQ(d.m_cboPapel->currentIndex(), -1);
    d.OnOK();
    EXPECT_EQ(d.m_nPapel, 3);
}

TEST_F(Dialogos, TextoATablaHabilitaLaCuentaConEspacios) {
    CTextoATablaDlg d;
    d.OnInitDialog();
    EXPECT_TRUE(d.m_chkTabulaciones->isChecked());
    EXPECT_FALSE(d.m_chkEspacios->isChecked());
    EXPECT_FALSE(d.m_edtEspacios->isEnabled());
    EXPECT_EQ(d.m_edtEspacios->text(), QStringLiteral("2"));
    d.m_chkEspacios->setChecked(true);
    d.OnEspacios();
    EXPECT_TRUE(d.m_edtEspacios->isEnabled());
    d.m_chkEspacios->setChecked(false);
    d.OnEspacios();
    EXPECT_FALSE(d.m_edtEspacios->isEnabled());
}

TEST_F(Dialogos, TextoATablaPideUnDelimitadorYUnaCuentaDeDosADiez) {
    CTextoATablaDlg d;
    d.OnInitDialog();
    d.m_chkTabulaciones->setChecked(false);
    m_responder.answerMessage(IDOK);
    d.OnOK();
    EXPECT_EQ(d.result(), 0);
    d.m_chkEspacios->setChecked(true);
    d.m_edtEspacios->setText(QStringLiteral("11"));
    m_responder.answerMessage(IDOK);
    d.OnOK();
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(m_responder.messages().size(), 2u);
    EXPECT_EQ(m_responder.messages()[0].text,
              QStringLiteral("Debe elegir al menos un tipo de delimitador."));
    EXPECT_EQ(m_responder.messages()[1].text,
              QStringLiteral("Escriba un número entero entre 2 y 10."));
    d.m_edtEspacios->setText(QStringLiteral("10"));
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_TRUE(d.m_bEspacios);
    EXPECT_FALSE(d.m_bTabulaciones);
    EXPECT_EQ(d.m_nEspacios, 10);
}

}  // namespace
