// Character styles, the paragraph dialog, borders, bullets and colours through the view's
// command routing.

#include "comandos_fixture.h"

#include "dialogs/ParrafoDlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

enum : UINT {
    ID_NEGRITA = 32783,
    ID_PARRAFO = 32781,
    ID_BORDES = 32802,
    ID_VINETAS = 32803,
    ID_ESPACIO_DOBLE = 3872,
};

struct CasoEstilo {
    long nCursor;
    const char* descripcion;
    long nNegritaDesde, nNegritaHasta;  // bold after the command; equal: none
};

TEST_F(ComandosTest, NegritaSinSeleccionTomaLaPalabraDelCursor) {
    const CasoEstilo kCasos[] = {
        {5, "inside a word: the whole word", 4, 7},
        {4, "before the word's first letter: nothing yet", 0, 0},
        {3, "on a blank: nothing yet", 0, 0},
    };
    for (const CasoEstilo& c : kCasos) {
        m_pVista->NuevoContenido();
        escribir("uno dos tres");
        ter::SetTerCursorAbsPos(te(), c.nCursor);
        ejecutar(ID_NEGRITA);
        for (long p = 0; p < 12; ++p)
            EXPECT_EQ((estiloEn(p) & ter::kStyleBold) != 0,
                      p >= c.nNegritaDesde && p < c.nNegritaHasta)
                << c.descripcion << ", position " << p;
        EXPECT_EQ(cursor(), c.nCursor) << c.descripcion;
        EXPECT_FALSE(haySeleccion()) << c.descripcion;
    }
    // At the start of a word the style waits for what is typed next.
    ter::SetTerCursorAbsPos(te(), 4);
    ejecutar(ID_NEGRITA);
    escribir("x");
    EXPECT_NE(estiloEn(4) & ter::kStyleBold, 0u);
    EXPECT_EQ(estiloEn(5) & ter::kStyleBold, 0u);
}

TEST_F(ComandosTest, NegritaSobreUnaSeleccionLaConserva) {
    escribir("uno dos");
    seleccionar(1, 6);
    ejecutar(ID_NEGRITA);
    EXPECT_TRUE(haySeleccion());
    EXPECT_EQ(estiloEn(0) & ter::kStyleBold, 0u);
    EXPECT_NE(estiloEn(3) & ter::kStyleBold, 0u);
}

struct Parrafo {
    int izquierda, derecha, primera, antes, despues, exacto, porcentaje;
    UINT banderas;
};
Parrafo leerParrafo(ter::HWND hTe) {
    Parrafo p{};
    ter::TerGetParaInfo4(hTe, 0, &p.izquierda, &p.derecha, &p.primera, &p.antes, &p.despues,
                         &p.exacto, &p.banderas, &p.porcentaje);
    return p;
}

TEST_F(ComandosTest, ElDialogoDeParrafoMuestraElParrafoYAplicaLoCambiado) {
    escribir("uno");
    ejecutar(3871);  // one and a half
    ter::SetTerParaIndent(te(), 567, 283, 0);
    ter::SetTerParaFmt(te(), ter::kParaCentre, TRUE, FALSE);
    QString strInterlineado, strIzquierda, strAlineacion;
    m_respuestas.answerDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<CParrafoDlg&>(d);
        strInterlineado = dlg.m_cboInterlineado->currentText();
        strIzquierda = dlg.m_edtIzquierda->text();
        strAlineacion = dlg.m_cboAlineacion->currentText();
        dlg.m_edtIzquierda->setText(QStringLiteral("2 cm"));
        dlg.m_cboInterlineado->setCurrentIndex(kInterlineadoEspecifico);
        dlg.m_edtLinea->setText(QStringLiteral("0,50 cm"));
        dlg.m_cboAlineacion->setCurrentIndex(3);
        dlg.OnOK();
        return dlg.result();
    });
    ejecutar(ID_PARRAFO);
    EXPECT_EQ(strInterlineado, QStringLiteral("1,5 líneas"));
    EXPECT_EQ(strIzquierda, QStringLiteral("1,00 cm"));
    EXPECT_EQ(strAlineacion, QStringLiteral("Centrada"));
    const Parrafo p = leerParrafo(te());
    EXPECT_EQ(p.exacto, 283);
    EXPECT_EQ(p.izquierda, 1134);
    EXPECT_EQ(p.derecha, 283) << "unchanged";
    EXPECT_EQ(p.primera, 0) << "unchanged";
    EXPECT_EQ(p.banderas & ter::kParaAlignMask, ter::kParaJustify);
}

TEST_F(ComandosTest, ElDialogoDeParrafoCanceladoNoCambiaNada) {
    escribir("uno");
    ejecutar(ID_ESPACIO_DOBLE);
    const Parrafo antes = leerParrafo(te());
    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CParrafoDlg&>(d);
        dlg.m_edtIzquierda->setText(QStringLiteral("3 cm"));
        return int(framework::IDCANCEL);
    });
    ejecutar(ID_PARRAFO);
    const Parrafo despues = leerParrafo(te());
    EXPECT_EQ(despues.izquierda, antes.izquierda);
    EXPECT_EQ(despues.porcentaje, 100);
}

TEST_F(ComandosTest, ElInterlineadoConservaElEspacioAntesYDespues) {
    escribir("uno");
    ter::TerSetParaSpacing2(te(), 120, 240, 0, 0, FALSE);
    ejecutar(ID_ESPACIO_DOBLE);
    const Parrafo p = leerParrafo(te());
    EXPECT_EQ(p.porcentaje, 100);
    EXPECT_EQ(p.antes, 120);
    EXPECT_EQ(p.despues, 240);
}

}  // namespace
