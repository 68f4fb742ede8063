// Keys, the key-R timer and the status panes.

#include "vista_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

namespace {

class TeclasTest : public VistaTest {
protected:
    QTextEdit* superficie() { return ter::TerWidget(te())->findChild<QTextEdit*>(); }
    framework::CCmdUI panel(UINT nId) {
        framework::CCmdUI ui(nId);
        ui.m_bHandled = m_pVista->OnCmdMsg(nId, framework::CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
};

TEST_F(TeclasTest, InsertCambiaSobrescribirSoloSinMayusculasNiControl) {
    const struct {
        Qt::KeyboardModifiers modificadores;
        bool cambia;
    } kCasos[] = {
        {Qt::NoModifier, true},       {Qt::ShiftModifier, false},
        {Qt::ControlModifier, false}, {Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::AltModifier, true},
    };
    for (const auto& c : kCasos) {
        const BOOL bAntes = m_pVista->m_bSobrescribir;
        QTest::keyClick(superficie(), Qt::Key_Insert, c.modificadores);
        EXPECT_EQ(m_pVista->m_bSobrescribir != bAntes, c.cambia) << c.modificadores;
        const framework::CCmdUI ui = panel(framework::ID_INDICATOR_OVR);
        ASSERT_TRUE(ui.m_enabled.has_value());
        EXPECT_EQ(*ui.m_enabled, m_pVista->m_bSobrescribir != FALSE);
    }
}

TEST_F(TeclasTest, LaTeclaInsertSigueHastaElControl) {
    QTest::keyClick(superficie(), Qt::Key_Insert);
    EXPECT_TRUE(m_pVista->m_bSobrescribir);
    escribir("abc");
    ter::SetTerCursorAbsPos(te(), 0);
    QTest::keyClick(superficie(), Qt::Key_X);
    EXPECT_EQ(texto(), "xbc") << "the control types over";
}

TEST_F(TeclasTest, ElTemporizador0x100EnviaLaTeclaRUnaSolaVez) {
    m_pVista->OnTimer(kTimerTeclaR);
    m_pVista->OnTimer(kTimerTeclaR);
    QApplication::processEvents();
    EXPECT_EQ(m_pVista->m_nTicksTimer, 2);
    EXPECT_EQ(texto(), "r");
}

TEST_F(TeclasTest, PanelesDePaginaYLineaColumna) {
    EXPECT_EQ(panel(ID_INDICATOR_PAG).m_text, QString::fromUtf8("Pág. 1"));
    EXPECT_EQ(panel(ID_INDICATOR_LINCOL).m_text, QString::fromUtf8("Lín. 1 Col. 1"));
    escribir("abc\rde");
    EXPECT_EQ(panel(ID_INDICATOR_LINCOL).m_text, QString::fromUtf8("Lín. 2 Col. 3"));
    ter::SetTerCursorAbsPos(te(), 3);
    EXPECT_EQ(panel(ID_INDICATOR_LINCOL).m_text, QString::fromUtf8("Lín. 1 Col. 4"));
}

TEST_F(TeclasTest, PanelDePaginaEnLaSegundaPagina) {
    QString strTexto;
    for (int i = 0; i < 80; ++i) strTexto += QStringLiteral("Línea de relleno\r");
    escribir(strTexto);
    ASSERT_GT(ter::TerGetPageCount(te()), 1);
    EXPECT_EQ(panel(ID_INDICATOR_PAG).m_text, QString::fromUtf8("Pág. 2"));
    const QString strLinCol = panel(ID_INDICATOR_LINCOL).m_text.value_or(QString());
    EXPECT_TRUE(strLinCol.startsWith(QString::fromUtf8("Lín. "))) << strLinCol.toStdString();
    EXPECT_LT(strLinCol.section(u' ', 1, 1).toInt(), 80) << "lines count from the page's first";
}

// The page pane follows the caret into a paragraph that runs over several pages, not the page
// the paragraph begins on.
TEST_F(TeclasTest, PanelDePaginaDentroDeUnParrafoDeVariasPaginas) {
    escribir(QStringLiteral("Uno\r") + QStringLiteral("palabra ").repeated(1500));
    const int nPaginas = ter::TerGetPageCount(te());
    ASSERT_GT(nPaginas, 2);
    const struct {
        long nPosicion;
        int nPagina;
    } kCasos[] = {{0, 1}, {5, 1}, {ter::GetTerTextLength(te()), nPaginas}};
    for (const auto& c : kCasos) {
        ASSERT_TRUE(ter::SetTerCursorAbsPos(te(), c.nPosicion));
        EXPECT_EQ(panel(ID_INDICATOR_PAG).m_text, QString::fromUtf8("Pág. %1").arg(c.nPagina))
            << c.nPosicion;
    }
    EXPECT_EQ(ter::GetTerLinePage(te(), 1), 1) << "a line's page is still the one it begins on";
}

}  // namespace
