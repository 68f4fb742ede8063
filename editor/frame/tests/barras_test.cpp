// The main frame's bars, combos, drop-down popups and panes, driven as the user drives them.

#include "resources/barras.h"
#include "app/ajustes.h"
#include "frame/ComboFuentes.h"
#include "frame/MainFrm.h"
#include "frame/MenusBoton.h"
#include "framework/cmdtarget.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

using namespace framework;

namespace {

// A frame that records the commands it receives after a drop-down choice.
class CMarcoPrueba : public CMainFrame {
public:
    CMarcoPrueba() {
        for (UINT id : {UINT(ID_COLOR_TEXTO), UINT(ID_RESALTAR), UINT(ID_VINETAS), UINT(ID_BORDES),
                        UINT(ID_ESPACIO_SIMPLE), UINT(ID_ESPACIO_MEDIO), UINT(ID_FIRMAR),
                        UINT(ID_VALIDAR_FIRMA)})
            MapCommand(id, [this, id] { m_recibidos.push_back(id); });
    }
    std::vector<UINT> m_recibidos;
};

class Marco : public testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        m_marco = std::make_unique<CMarcoPrueba>();
        ASSERT_TRUE(m_marco->LoadFrame(IDR_MAINFRAME));
    }
    // Chooses item `n` of a drop-down popup, as a click does, and lets posted commands run.
    void elegir(QMenu* menu, int n) {
        menu->actions().at(n)->trigger();
        QCoreApplication::processEvents();
    }
    std::vector<UINT> comandos(int barra) {
        std::vector<UINT> ids;
        CBarraHerramientas* b = m_marco->GetBarra(barra);
        for (int i = 0; i < b->actions().size(); ++i) ids.push_back(b->GetItemID(i));
        return ids;
    }
    std::unique_ptr<CMarcoPrueba> m_marco;
};

TEST_F(Marco, CincoBarrasConSusTitulosYBotones) {
    const char* titulos[] = {"Estándar", "Radidar", "Revisión", "Tabla",
                             "Encabezado y pie de página"};
    const auto recursos = BarrasRecurso();
    ASSERT_EQ(recursos.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        CBarraHerramientas* barra = m_marco->GetBarra(i);
        EXPECT_EQ(barra->windowTitle(), QString::fromUtf8(titulos[i]));
        std::vector<UINT> esperados(recursos[i].botones.begin(), recursos[i].botones.end());
        // The combos stand where their placeholder buttons were.
        if (i == CMainFrame::kEstandar) esperados[15] = 0;
        if (i == CMainFrame::kRadidar) esperados[0] = esperados[1] = 0;
        EXPECT_EQ(comandos(i), esperados) << i;
        for (QAction* boton : barra->actions()) {
            if (boton->isSeparator() || barra->widgetForAction(boton)->inherits("QComboBox"))
                continue;
            EXPECT_FALSE(boton->icon().isNull()) << i << " " << qPrintable(boton->text());
        }
    }
    EXPECT_EQ(m_marco->toolBars().front(), m_marco->GetBarra(CMainFrame::kEstandar));
    EXPECT_EQ(m_marco->GetBarra(CMainFrame::kRadidar)
                  ->widgetForAction(m_marco->GetBarra(CMainFrame::kRadidar)->actions().at(0)),
              static_cast<QWidget*>(m_marco->GetComboFuentes()));
}

TEST_F(Marco, CombosDeZoomYTamano) {
    QComboBox* zoom = m_marco->GetComboZoom();
    const int zooms[] = {500, 200, 150, 140, 130, 120, 115, 110, 105,
                         100, 95,  85,  75,  65,  50,  25,  10};
    ASSERT_EQ(zoom->count(), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(zoom->itemData(i).toInt(), zooms[i]);
        EXPECT_EQ(zoom->itemText(i), QStringLiteral("%1%").arg(zooms[i]));
    }
    m_marco->SeleccionarZoom(150);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("150%"));
    m_marco->SeleccionarZoom(123);  // no such entry: no change
    EXPECT_EQ(zoom->currentText(), QStringLiteral("150%"));
    QComboBox* tamano = m_marco->GetComboTamano();
    EXPECT_EQ(tamano->count(), 16);
    EXPECT_EQ(tamano->itemText(0), QStringLiteral("8"));
    EXPECT_EQ(tamano->itemText(15), QStringLiteral("72"));
    EXPECT_EQ(tamano->currentIndex(), -1);
}

TEST(ZoomInicial, SegunElAnchoDeLaPantalla) {
    const std::pair<int, int> casos[] = {{640, 85}, {800, 85}, {801, 100}, {1920, 100}};
    for (const auto& [ancho, zoom] : casos)
        EXPECT_EQ(CMainFrame::ZoomInicial(ancho), zoom) << ancho;
}

TEST_F(Marco, OchoPanelesDeEstado) {
    const UINT ids[] = {ID_SEPARATOR,     ID_INDICATOR_CARPETA, ID_INDICATOR_LINCOL,
                        ID_INDICATOR_PAG, ID_INDICATOR_OVR,     ID_INDICATOR_CAPS,
                        ID_INDICATOR_NUM, ID_INDICATOR_FIRMA};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m_marco->m_wndStatusBar->CommandToIndex(ids[i]), i);
}

TEST_F(Marco, EleccionesDeLosDesplegables) {
    EXPECT_EQ(m_marco->m_crColorTexto, RGB(0, 0, 0));
    EXPECT_EQ(m_marco->m_crResaltar, RGB(255, 255, 128));
    EXPECT_EQ(m_marco->m_nVineta, 0);
    EXPECT_EQ(m_marco->m_nBorde, 4);
    elegir(m_marco->GetMenuColorTexto(), 3);
    EXPECT_EQ(m_marco->m_crColorTexto, RGB(128, 128, 255));
    elegir(m_marco->GetMenuResaltar(), 4);
    EXPECT_EQ(m_marco->m_crResaltar, RGB(255, 0, 0));
    elegir(m_marco->GetMenuVinetas(), 6);
    EXPECT_EQ(m_marco->m_nVineta, 6);
    elegir(m_marco->GetMenuBordes(), 5);
    EXPECT_EQ(m_marco->m_nBorde, 5);
    EXPECT_EQ(m_marco->m_recibidos,
              (std::vector<UINT>{ID_COLOR_TEXTO, ID_RESALTAR, ID_VINETAS, ID_BORDES}));
}

TEST_F(Marco, MasColoresCanceladoNoCambiaNada) {
    testsupport::ScriptedResponder responder;
    responder.answerDialog([](QDialog&) { return IDCANCEL; });
    QMenu* menu = m_marco->GetMenuColorTexto();
    ASSERT_EQ(menu->actions().size(), 9);
    elegir(menu, 8);  // "&Más..."
    EXPECT_EQ(m_marco->m_crColorTexto, RGB(0, 0, 0));
    EXPECT_TRUE(m_marco->m_recibidos.empty());

    responder.answerDialog([](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(10, 20, 30));
        return IDOK;
    });
    elegir(menu, 8);
    EXPECT_EQ(m_marco->m_crColorTexto, RGB(10, 20, 30));
    EXPECT_EQ(m_marco->m_recibidos, std::vector<UINT>{ID_COLOR_TEXTO});
}

TEST_F(Marco, ColoresFueraDeLaTablaDanElPrimero) {
    const std::pair<int, COLORREF> casos[] = {{0, RGB(0, 0, 0)},
                                              {2, RGB(128, 255, 128)},
                                              {7, RGB(255, 255, 255)},
                                              {8, RGB(0, 0, 0)},
                                              {-1, RGB(0, 0, 0)}};
    for (const auto& [n, color] : casos) EXPECT_EQ(GetColorMenu(n), color) << n;
}

TEST_F(Marco, BotonDeAccesoDirecto) {
    EXPECT_EQ(m_marco->AccesoDirecto(), UINT(ID_ESPACIO_SIMPLE));
    // Ctrl+5 applies the spacing but leaves the button as it was.
    m_marco->OnCommand(ID_ESPACIO_MEDIO | (1u << 16), 0);
    EXPECT_EQ(m_marco->AccesoDirecto(), UINT(ID_ESPACIO_SIMPLE));
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionRecientes, QStringLiteral("AccesoDirecto1")), 3870);
    // From the button's drop-down: the button changes, the choice is stored and applied.
    elegir(m_marco->GetMenuDesplegable(0), 1);
    EXPECT_EQ(m_marco->AccesoDirecto(), UINT(ID_ESPACIO_MEDIO));
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionRecientes, QStringLiteral("AccesoDirecto1")), 3871);
    EXPECT_EQ(m_marco->m_recibidos, (std::vector<UINT>{ID_ESPACIO_MEDIO, ID_ESPACIO_MEDIO}));
    // The button now sends the chosen command.
    m_marco->GetBarra(CMainFrame::kRadidar)->actions().at(23)->trigger();
    EXPECT_EQ(m_marco->m_recibidos.back(), UINT(ID_ESPACIO_MEDIO));
    // Commands of the popups' range without a meaning are swallowed.
    EXPECT_TRUE(m_marco->OnCommand(3845, 0));
    EXPECT_TRUE(m_marco->OnCommand(3890, 0));
    EXPECT_EQ(m_marco->m_recibidos.size(), 3u);
}

TEST_F(Marco, AccesoDirectoGuardadoSeCargaAlCrear) {
    CAjustes::EscribirEntero(kSeccionRecientes, QStringLiteral("AccesoDirecto1"), 3872);
    CMarcoPrueba otro;
    ASSERT_TRUE(otro.LoadFrame(IDR_MAINFRAME));
    EXPECT_EQ(otro.AccesoDirecto(), UINT(ID_ESPACIO_DOBLE));
}

TEST_F(Marco, EstadoGuardadoDeLasBarras) {
    struct Caso {
        const char* valor;  // nullptr: no value stored
        bool visible;
    };
    const Caso casos[] = {{"Sí", true},  {"sí", true},  {"SÍ", true},
                          {"Si", false}, {"No", false}, {nullptr, false}};
    CBarraHerramientas* revision = m_marco->GetBarra(CMainFrame::kRevision);
    for (const Caso& c : casos) {
        if (c.valor)
            CAjustes::EscribirTexto(kSeccionBarrasHerramientas, QStringLiteral("Revisión"),
                                    QString::fromUtf8(c.valor));
        else
            CAjustes::Borrar(kSeccionBarrasHerramientas, QStringLiteral("Revisión"));
        EXPECT_EQ(revision->CargarEstado(FALSE) != FALSE, c.visible) << (c.valor ? c.valor : "-");
        m_marco->MostrarBarrasIniciales();
        EXPECT_EQ(!revision->isHidden(), c.visible) << (c.valor ? c.valor : "-");
    }
    EXPECT_TRUE(revision->CargarEstado(TRUE));  // missing value with the default shown
}

TEST_F(Marco, AlternarBarrasGuardaRevisionYTabla) {
    m_marco->OnCommand(ID_BARRA_TABLA, 0);
    EXPECT_FALSE(m_marco->GetBarra(CMainFrame::kTabla)->isHidden());
    EXPECT_EQ(CAjustes::LeerTexto(kSeccionBarrasHerramientas, QStringLiteral("Tabla")), kValorSi);
    m_marco->OnCommand(ID_BARRA_TABLA, 0);
    EXPECT_EQ(CAjustes::LeerTexto(kSeccionBarrasHerramientas, QStringLiteral("Tabla")), kValorNo);
    m_marco->OnCommand(ID_BARRA_RADIDAR, 0);
    EXPECT_TRUE(m_marco->GetBarra(CMainFrame::kRadidar)->isHidden());
    EXPECT_TRUE(CAjustes::LeerTexto(kSeccionBarrasHerramientas, QStringLiteral("Radidar"),
                                    QStringLiteral("-")) == QStringLiteral("-"));
    // The header and footer bar shown while editing them is hidden again on the way back.
    m_marco->GetBarra(CMainFrame::kEncabezado)->show();
    m_marco->MostrarBarrasIniciales();
    EXPECT_TRUE(m_marco->GetBarra(CMainFrame::kEncabezado)->isHidden());
}

TEST_F(Marco, DobleClicEnElPanelDeFirma) {
    CBarraEstado* barra = m_marco->m_wndStatusBar;
    QLabel* panel = barra->GetPaneWidget(CBarraEstado::kPanelFirma);
    ASSERT_NE(panel, nullptr);
    auto dobleClic = [&] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &e);
        QCoreApplication::processEvents();
    };
    barra->SetPaneText(CBarraEstado::kPanelFirma, QString());
    dobleClic();
    barra->SetPaneText(CBarraEstado::kPanelFirma, QStringLiteral("FRM"));
    dobleClic();
    EXPECT_EQ(m_marco->m_recibidos, (std::vector<UINT>{ID_FIRMAR, ID_VALIDAR_FIRMA}));
}

TEST_F(Marco, VentanaListaLosDocumentosYCascadaLosDejaUsables) {
    m_marco->SetMenuResource(IDR_QNEDITTYPE);
    m_marco->resize(1000, 700);
    m_marco->show();
    for (const char* titulo : {"Uno", "Dos"}) {
        auto* w = m_marco->mdiArea()->addSubWindow(new QWidget);
        w->setWindowTitle(QString::fromLatin1(titulo));
        w->showMaximized();
    }
    m_marco->OnUpdateCmdUI();
    QMenu* ventana = nullptr;
    for (int i = 0; QMenu* p = m_marco->GetMenuPopup(i); ++i)
        if (p->title() == QStringLiteral("Ve&ntana")) ventana = p;
    ASSERT_NE(ventana, nullptr);
    emit ventana->aboutToShow();
    QStringList textos;
    for (QAction* a : ventana->actions()) textos << a->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("&1 Uno"))) << qPrintable(textos.join('|'));
    EXPECT_TRUE(textos.contains(QStringLiteral("&2 Dos")));
    emit ventana->aboutToShow();  // listed once, however often it opens
    EXPECT_EQ(ventana->actions().size(), textos.size());
    // Only the active document carries a mark; the others show no empty box beside them.
    for (QAction* a : ventana->actions()) {
        const bool activa = a->text() == QStringLiteral("&2 Dos");
        if (!activa && a->text() != QStringLiteral("&1 Uno")) continue;
        EXPECT_EQ(a->isCheckable(), activa) << qPrintable(a->text());
        EXPECT_EQ(a->isChecked(), activa) << qPrintable(a->text());
    }

    // "Organizar iconos" acts only on minimized windows.
    auto organizar = [&] {
        emit ventana->aboutToShow();
        for (QAction* a : ventana->actions())
            if (a->text() == QStringLiteral("&Organizar iconos")) return a->isEnabled();
        ADD_FAILURE() << "no Organizar iconos";
        return false;
    };
    EXPECT_FALSE(organizar());
    m_marco->mdiArea()->activeSubWindow()->showMinimized();
    EXPECT_TRUE(organizar());

    m_marco->OnCommand(ID_WINDOW_CASCADE, 0);
    const QSize area = m_marco->mdiArea()->viewport()->size();
    for (QMdiSubWindow* w : m_marco->mdiArea()->subWindowList()) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_GE(w->height(), area.height() / 2);
        EXPECT_GE(w->width(), area.width() / 2);
    }
}

TEST_F(Marco, ClicDerechoEnUnaBarraMuestraLasBarras) {
    m_marco->show();
    CBarraHerramientas* barra = m_marco->GetBarra(CMainFrame::kEstandar);
    auto clicDerecho = [barra] {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), barra->mapToGlobal(QPointF(2, 2)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(barra, &e);
    };
    clicDerecho();  // no document open: the bar without documents has no such popup
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    m_marco->SetMenuResource(IDR_QNEDITTYPE);
    clicDerecho();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Barras de herramientas");
    popup->close();
}

}  // namespace
