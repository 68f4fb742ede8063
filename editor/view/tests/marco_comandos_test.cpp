// The commands that read the main window's current choices and boxes, and the accelerator keys,
// with the view inside a main window.

#include "comandos_fixture.h"

#include "frame/ComboFuentes.h"
#include "frame/MainFrm.h"
#include "resources/barras.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

enum : UINT {
    ID_NEGRITA = 32783,
    ID_ENCABEZADO = 32806,
};

class MarcoComandosTest : public ComandosTest {
protected:
    void SetUp() override {
        ComandosTest::SetUp();
        m_pMarco = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_pMarco->LoadFrame(IDR_MAINFRAME));
        auto* pHijo = new framework::CMDIChildWnd;
        ASSERT_TRUE(pHijo->Create(m_pMarco.get(), m_pDoc.get(), m_pVista.get()));
        m_pMarco->show();
        pHijo->ActivateFrame(framework::SW_SHOWMAXIMIZED);
        m_pMarco->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pMarco.get()));
        superficie()->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The view belongs to the fixture, not to its child frame.
        m_pVista->setParent(nullptr);
        m_pMarco.reset();
    }
    QTextEdit* superficie() { return ter::TerWidget(te())->findChild<QTextEdit*>(); }
    // The frame's idle update of its bars and boxes.
    void actualizar() { m_pMarco->OnUpdateCmdUI(); }
    COLORREF colorTexto(long nPos) {
        long l = 0;
        int c = 0;
        ter::TerPosToLineCol(te(), nPos, &l, &c);
        COLORREF crTexto = 0, crFondo = 0;
        ter::GetTerFontColors(te(), ter::GetTerFontId(te(), l, c), &crTexto, &crFondo);
        return crTexto;
    }

    std::unique_ptr<CMainFrame> m_pMarco;
};

struct CasoBorde {
    int nBorde;     // the border menu's choice
    UINT nAntes;    // borders of the paragraph before
    UINT nDespues;  // and after the command
};

TEST_F(MarcoComandosTest, BordesDelParrafoSegunLaEleccionDelMarco) {
    const CasoBorde kCasos[] = {
        {4, ter::kParaBorderAll, 0},                    // outside on all four: off
        {4, ter::kParaBorderTop, ter::kParaBorderAll},  // outside on the top only: all on
        {0, 0, ter::kParaBorderTop},                    // top
        {0, ter::kParaBorderTop, 0},                    // top again: off
        {3, ter::kParaBorderLeft, ter::kParaBorderLeft | ter::kParaBorderRight},
        {5, ter::kParaBorderAll, 0},  // none
    };
    escribir("uno");
    for (const CasoBorde& c : kCasos) {
        ter::SetTerParaFmt(te(), ter::kParaBorderAll, FALSE, FALSE);
        if (c.nAntes) ter::SetTerParaFmt(te(), c.nAntes, TRUE, FALSE);
        m_pMarco->m_nBorde = c.nBorde;
        ejecutar(ID_BORDES);
        EXPECT_EQ(banderasParrafo() & ter::kParaBorderAll, c.nDespues) << "kind " << c.nBorde;
    }
}

TEST_F(MarcoComandosTest, BordesDeUnaCeldaDeTabla) {
    ASSERT_NE(ter::TerInsertTable(te(), 1, 2, FALSE), 0);
    ASSERT_TRUE(ter::TerGoToCell(te(), ter::kCurrentTable, 0, 0, 0, FALSE));
    ter::SetTerCellBorders(te(), ter::kScopeSelectedCells, 15, 15, 15, 15, FALSE);
    const auto bordes = [this] {
        int a[4] = {};
        ter::GetTerCellBorders(te(), ter::kCurrentCell, &a[0], &a[1], &a[2], &a[3]);
        return std::vector<int>(a, a + 4);
    };
    m_pMarco->m_nBorde = 0;  // top
    ejecutar(ID_BORDES);
    EXPECT_EQ(bordes(), (std::vector<int>{0, 15, 15, 15}));
    ejecutar(ID_BORDES);
    EXPECT_EQ(bordes(), (std::vector<int>{20, 15, 15, 15}));
    m_pMarco->m_nBorde = 5;  // none
    ejecutar(ID_BORDES);
    EXPECT_EQ(bordes(), (std::vector<int>{0, 0, 0, 0}));
    m_pMarco->m_nBorde = 4;  // outside
    ejecutar(ID_BORDES);
    EXPECT_EQ(bordes(), (std::vector<int>{20, 20, 20, 20}));
}

TEST_F(MarcoComandosTest, VinetasSeAlternanYSeMarcan) {
    escribir("uno");
    m_pMarco->m_nVineta = 2;
    EXPECT_EQ(marcado(ID_VINETAS), 0);
    ejecutar(ID_VINETAS);
    EXPECT_NE(ter::GetTerBulletInfo(te(), 0, -1), 0);
    EXPECT_EQ(marcado(ID_VINETAS), 1);
    ejecutar(ID_VINETAS);
    EXPECT_EQ(ter::GetTerBulletInfo(te(), 0, -1), 0);
    soloLectura(TRUE);
    EXPECT_FALSE(habilitado(ID_VINETAS));
}

TEST_F(MarcoComandosTest, ColoresDelMarco) {
    escribir("uno dos");
    seleccionar(0, 3);
    m_pMarco->m_crColorTexto = RGB(255, 0, 0);
    ejecutar(ID_COLOR_TEXTO);
    EXPECT_EQ(colorTexto(1), RGB(255, 0, 0));
    EXPECT_NE(colorTexto(5), RGB(255, 0, 0));
    m_pMarco->m_crResaltar = RGB(128, 255, 128);
    ejecutar(ID_RESALTAR);
    long l = 0;
    int c = 0;
    ter::TerPosToLineCol(te(), 1, &l, &c);
    COLORREF crTexto = 0, crFondo = 0;
    ter::GetTerFontColors(te(), ter::GetTerFontId(te(), l, c), &crTexto, &crFondo);
    EXPECT_EQ(crFondo, RGB(128, 255, 128));
}

TEST_F(MarcoComandosTest, ElCuadroDeTamanoMuestraElDelCursorEnOrden) {
    QComboBox* pTamano = m_pMarco->GetComboTamano();
    const int nEntradas = pTamano->count();
    ter::SetTerPointSize(te(), 13, FALSE);
    actualizar();
    EXPECT_EQ(pTamano->currentText(), QStringLiteral("13"));
    const int i = pTamano->currentIndex();
    EXPECT_EQ(pTamano->itemText(i - 1), QStringLiteral("12"));
    EXPECT_EQ(pTamano->itemText(i + 1), QStringLiteral("14"));
    ter::SetTerPointSize(te(), 1, FALSE);
    actualizar();
    EXPECT_EQ(pTamano->currentText(), QStringLiteral("1")) << "not \"10\"";
    EXPECT_EQ(pTamano->currentIndex(), 0);
    EXPECT_EQ(pTamano->count(), nEntradas + 2);
    ter::SetTerPointSize(te(), 12, FALSE);
    actualizar();
    EXPECT_EQ(pTamano->currentText(), QStringLiteral("12"));
    EXPECT_EQ(pTamano->count(), nEntradas + 2) << "a size it has is not added";
}

TEST_F(MarcoComandosTest, ElegirUnTamanoLoAplicaSalvoEnSoloLectura) {
    escribir("uno");
    seleccionar(0, 3);
    QComboBox* pTamano = m_pMarco->GetComboTamano();
    const int i18 = pTamano->findText(QStringLiteral("18"));
    ASSERT_GE(i18, 0);
    soloLectura(TRUE);
    pTamano->setCurrentIndex(i18);
    emit pTamano->activated(i18);
    int nPuntos = 0;
    ter::GetFontInfo(te(), ter::GetTerFontId(te(), 0, 1), nullptr, &nPuntos, nullptr);
    EXPECT_NE(nPuntos, 18);
    soloLectura(FALSE);
    emit pTamano->activated(i18);
    ter::GetFontInfo(te(), ter::GetTerFontId(te(), 0, 1), nullptr, &nPuntos, nullptr);
    EXPECT_EQ(nPuntos, 18);
}

TEST_F(MarcoComandosTest, ElCuadroDeFuentesSigueAlCursorYAplicaAlPerderElFoco) {
    CComboFuentes* pFuentes = m_pMarco->GetComboFuentes();
    ASSERT_GT(pFuentes->count(), 1);
    QString strPrimera, strSegunda;
    pFuentes->ObtenerNombre(0, strPrimera);
    pFuentes->ObtenerNombre(pFuentes->count() - 1, strSegunda);
    ter::SetTerFont(te(), strPrimera, FALSE);
    actualizar();
    EXPECT_EQ(pFuentes->currentText(), strPrimera);
    // A typeface the machine lacks is still named in the box.
    ter::SetTerFont(te(), QStringLiteral("Tipo Inexistente"), FALSE);
    actualizar();
    EXPECT_EQ(pFuentes->currentText(), QStringLiteral("Tipo Inexistente"));
    ter::SetTerFont(te(), strPrimera, FALSE);

    escribir("uno");
    seleccionar(0, 3);
    const int nSegunda = pFuentes->BuscarExacto(0, strSegunda);
    pFuentes->setFocus();
    pFuentes->setCurrentIndex(nSegunda);
    emit pFuentes->activated(nSegunda);  // the list's choice: the focus goes back to the view
    QCoreApplication::processEvents();
    char szNombre[64] = {};
    ter::GetFontInfo(te(), ter::GetTerFontId(te(), 0, 1), szNombre, nullptr, nullptr);
    EXPECT_EQ(QString::fromLatin1(szNombre), strSegunda.left(31));

    // A read-only document keeps its font.
    soloLectura(TRUE);
    seleccionar(0, 3);
    const int nPrimera = pFuentes->BuscarExacto(0, strPrimera);
    pFuentes->setFocus();
    pFuentes->setCurrentIndex(nPrimera);
    emit pFuentes->activated(nPrimera);
    QCoreApplication::processEvents();
    ter::GetFontInfo(te(), ter::GetTerFontId(te(), 0, 1), szNombre, nullptr, nullptr);
    EXPECT_EQ(QString::fromLatin1(szNombre), strSegunda.left(31));
}

// The idle update leaves alone a box that already names the caret's typeface: naming it again
// repaints the box, and each repaint brought on the next idle update, so an idle editor kept the
// processor busy.
TEST_F(MarcoComandosTest, ElCuadroDeFuentesNoSeRepintaSiNadaCambio) {
    struct CuentaPintadas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pintadas;
    CComboFuentes* pFuentes = m_pMarco->GetComboFuentes();
    QString strPrimera;
    pFuentes->ObtenerNombre(0, strPrimera);
    for (const QString& strFuente : {strPrimera, QStringLiteral("Tipo Inexistente")}) {
        ter::SetTerFont(te(), strFuente, FALSE);
        actualizar();
        QCoreApplication::processEvents();
        pintadas.n = 0;
        pFuentes->lineEdit()->installEventFilter(&pintadas);
        for (int i = 0; i < 3; ++i) {
            actualizar();
            QCoreApplication::processEvents();
        }
        pFuentes->lineEdit()->removeEventFilter(&pintadas);
        EXPECT_EQ(pintadas.n, 0) << strFuente.toStdString();
        EXPECT_EQ(pFuentes->currentText(), strFuente);
    }
}

TEST_F(MarcoComandosTest, ElZoomElegidoVaAlControlYAlAjuste) {
    QComboBox* pZoom = m_pMarco->GetComboZoom();
    const int i = pZoom->findData(500);
    ASSERT_GE(i, 0);
    pZoom->setCurrentIndex(i);
    emit pZoom->activated(i);
    EXPECT_EQ(ter::SetTerZoom(te(), ter::kZoomQuery), 500);
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionConfiguracion, QStringLiteral("Zoom"), 0), 500);
}

TEST_F(MarcoComandosTest, EncabezadoYPieMuestraYOcultaSuBarra) {
    CBarraHerramientas* pBarra = m_pMarco->GetBarra(CMainFrame::kEncabezado);
    pBarra->hide();
    ejecutar(ID_ENCABEZADO);
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_EDIT_HDR_FTR));
    EXPECT_FALSE(pBarra->isHidden());
    ejecutar(ID_ENCABEZADO);
    EXPECT_FALSE(m_pVista->ComandoTeMarcado(ter::ID_EDIT_HDR_FTR));
    EXPECT_TRUE(pBarra->isHidden());
}

// One key of each kind of the accelerator table does what its menu item does.
TEST_F(MarcoComandosTest, LasTeclasAceleradorasHacenLoMismoQueElMenu) {
    escribir("uno dos");
    ter::SetTerCursorAbsPos(te(), 5);
    QTest::keyClick(superficie(), Qt::Key_N, Qt::ControlModifier);  // Ctrl+letter: bold
    EXPECT_NE(estiloEn(5) & ter::kStyleBold, 0u);
    EXPECT_EQ(cursor(), 5);

    QTest::keyClick(superficie(), Qt::Key_2, Qt::ControlModifier);  // Ctrl+digit: double spacing
    int nPorcentaje = 0;
    ter::TerGetParaInfo4(te(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &nPorcentaje);
    EXPECT_EQ(nPorcentaje, 100);

    int nIzquierda = 0;
    QTest::keyClick(superficie(), Qt::Key_H, Qt::ControlModifier);  // Ctrl+H: indent
    ter::TerGetParaInfo4(te(), 0, &nIzquierda, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
    EXPECT_EQ(nIzquierda, 720);  // half an inch a step
    QTest::keyClick(superficie(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    ter::TerGetParaInfo4(te(), 0, &nIzquierda, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
    EXPECT_EQ(nIzquierda, 0) << "Ctrl+Shift+H: indent back";

    m_respuestas.answerMessage(framework::IDOK);
    QTest::keyClick(superficie(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(m_respuestas.messages().size(), 1u) << "Ctrl+Alt+T";

    seleccionar(0, 3);
    m_respuestas.answerDialog(
        [](QDialog& d) { return d.metaObject() ? int(framework::IDCANCEL) : 0; });
    QTest::keyClick(superficie(), Qt::Key_F3, Qt::ShiftModifier);  // function key: change case
    EXPECT_EQ(m_respuestas.dialogClasses().size(), 1);

    ter::TerDeselect(te(), FALSE);
    ter::SetTerCursorAbsPos(te(), 7);
    escribir("x");
    QTest::keyClick(superficie(), Qt::Key_Backspace, Qt::AltModifier);  // Alt+Backspace: undo
    EXPECT_EQ(texto(), "uno dos");
}

}  // namespace
