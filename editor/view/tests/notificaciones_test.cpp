// The control's notifications: hyperlinks, double clicks in the page header, the context menu
// and the edit change.

#include "vista_fixture.h"

#include "testsupport/responder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

#include <cstring>

namespace {

ter::LPARAM Punto(int x, int y) {
    return static_cast<ter::LPARAM>((x & 0xFFFF) | ((y & 0xFFFF) << 16));
}

class NotificacionesTest : public VistaTest {
protected:
    QTextEdit* superficie() { return ter::TerWidget(te())->findChild<QTextEdit*>(); }
    QAction* accion(QMenu& menu, const char* texto) {
        for (QAction* a : menu.actions())
            if (a->text() == QString::fromUtf8(texto)) return a;
        return nullptr;
    }
};

TEST_F(NotificacionesTest, UnHipervinculoSinTextoNoSeAtiende) {
    ter::TerLinkRecord enlace{};
    std::strcpy(enlace.target, "http://ejemplo.org");
    EXPECT_EQ(m_pVista->OnNotificacionTe(ter::TER_LINK_ACTIVATED, 0,
                                         reinterpret_cast<ter::LPARAM>(&enlace)),
              0);
    EXPECT_TRUE(m_pVista->m_enlaces.empty());

    std::strcpy(enlace.text, "Ejemplo \xF1");
    EXPECT_EQ(m_pVista->OnNotificacionTe(ter::TER_LINK_ACTIVATED, 0,
                                         reinterpret_cast<ter::LPARAM>(&enlace)),
              1);
    ASSERT_EQ(m_pVista->m_enlaces.size(), 1u);
    EXPECT_EQ(m_pVista->m_enlaces[0].first, QStringLiteral("http://ejemplo.org"));
    EXPECT_EQ(m_pVista->m_enlaces[0].second, QString::fromUtf8("Ejemplo ñ"));
}

TEST_F(NotificacionesTest, DobleClicEnElEncabezadoLoPoneEnEdicion) {
    m_pVista->resize(900, 1200);
    m_pVista->show();
    ASSERT_TRUE(ter::TerEditHeaderFooter(te(), TRUE, FALSE));
    escribir("Encabezado QN");
    ASSERT_TRUE(ter::TerRunCommand(te(), ter::ID_EDIT_HDR_FTR));
    escribir("Cuerpo del texto");
    ASSERT_TRUE(ter::TerRunCommand(te(), ter::ID_PAGE_MODE));
    QWidget* pagina = ter::TerWidget(te())->findChild<QScrollArea*>()->widget();
    QApplication::processEvents();

    QTest::mouseDClick(pagina, Qt::LeftButton, {}, QPoint(12 + 200, 12 + 100));  // the body
    EXPECT_EQ(ter::GetTerCommandState(te(), ter::ID_EDIT_HDR_FTR), 0);

    QTest::mouseDClick(pagina, Qt::LeftButton, {}, QPoint(12 + 200, 12 + 60));  // the header
    EXPECT_EQ(ter::GetTerCommandState(te(), ter::ID_EDIT_HDR_FTR), 1);
    long nLinea = 0;
    int nCol = 0;
    ASSERT_TRUE(ter::GetTerCursorPos(te(), &nLinea, &nCol));
    EXPECT_GT(nCol, 0) << "the caret stands where the click was";
    UINT nBanderas = 0;
    ter::TerGetParaInfo4(te(), nLinea, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &nBanderas, nullptr);
    EXPECT_EQ(nBanderas & ter::kParaHeaderFooter, ter::kParaHeader);
}

TEST_F(NotificacionesTest, ConOrtografiaAlEscribirElClicDerechoNoMuestraMenu) {
    testsupport::ScriptedResponder respuestas;
    ASSERT_TRUE(ter::TerRunCommand(te(), ter::ID_SPELL_LIVE));
    ASSERT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_SPELL_LIVE));
    EXPECT_EQ(m_pVista->OnNotificacionTe(ter::TER_MOUSE, ter::kMouseRightClick, Punto(10, 10)), 0);
    EXPECT_TRUE(respuestas.menus().empty());
}

TEST_F(NotificacionesTest, MenuContextualSigueLosComandosDelPortapapeles) {
    testsupport::ScriptedResponder respuestas;
    QApplication::clipboard()->clear();
    escribir("texto");
    bool bPegadoEspecial[2] = {};
    respuestas.answerMenu([&](QMenu&) {
        bPegadoEspecial[0] = m_pVista->ComandoTeHabilitado(ter::ID_PASTE_SPECIAL) != FALSE;
        return nullptr;
    });
    EXPECT_EQ(m_pVista->OnNotificacionTe(ter::TER_MOUSE, ter::kMouseRightClick, Punto(10, 20)), 0);
    ter::TerSelectRange(te(), 0, ter::kAbsoluteColumn, 3, ter::kAbsoluteColumn, FALSE);
    respuestas.answerMenu([&](QMenu& menu) {
        bPegadoEspecial[1] = m_pVista->ComandoTeHabilitado(ter::ID_PASTE_SPECIAL) != FALSE;
        return accion(menu, "&Copiar");
    });
    EXPECT_EQ(m_pVista->OnNotificacionTe(ter::TER_MOUSE, ter::kMouseRightClickOwned, Punto(5, 6)),
              0);

    ASSERT_EQ(respuestas.menus().size(), 2u);
    const QStringList kTextos = {"Cor&tar", "&Copiar",      "&Pegar", "Pegado &especial...",
                                 "",        "&Sinónimos..."};
    EXPECT_EQ(respuestas.menus()[0].texts, kTextos);
    for (int i : {0, 1}) {
        const std::vector<bool>& activos = respuestas.menus()[static_cast<size_t>(i)].enabled;
        const bool bSeleccion = i == 1;
        EXPECT_EQ(activos[0], bSeleccion) << "Cortar";
        EXPECT_EQ(activos[1], bSeleccion) << "Copiar";
        EXPECT_EQ(activos[3], bPegadoEspecial[i]);
        EXPECT_TRUE(activos[5]) << "Sinónimos keeps its state";
    }
    EXPECT_EQ(respuestas.menus()[1].screenPoint, ter::TerWidget(te())->mapToGlobal(QPoint(5, 6)));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("tex"))
        << "the chosen item reaches the view's command map";
}

TEST_F(NotificacionesTest, ElClicDerechoDelUsuarioLlegaAlMenu) {
    testsupport::ScriptedResponder respuestas;
    respuestas.answerMenu([](QMenu&) { return nullptr; });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(30, 30), QPoint(30, 30));
    QApplication::sendEvent(superficie()->viewport(), &evento);
    EXPECT_EQ(respuestas.menus().size(), 1u);
}

TEST_F(NotificacionesTest, EscribirMarcaElDocumentoComoModificado) {
    ASSERT_FALSE(m_pDoc->IsModified());
    QTest::keyClick(superficie(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(texto(), "a");
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
