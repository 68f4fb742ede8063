#include "frame/MainFrm.h"

#include "app/ajustes.h"
#include "frame/ComboFuentes.h"
#include "frame/MenusBoton.h"
#include "framework/app.h"
#include "framework/cmdtarget.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/barras.h"
#include "resources/recursos.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

using namespace framework;

QString CMainFrame::s_strClaseVentana;
std::function<void(CView*)> CMainFrame::s_fnColoresSistema;

namespace {

const UINT kIndicadores[] = {
    ID_SEPARATOR,     ID_INDICATOR_CARPETA, ID_INDICATOR_LINCOL, ID_INDICATOR_PAG,
    ID_INDICATOR_OVR, ID_INDICATOR_CAPS,    ID_INDICATOR_NUM,    ID_INDICATOR_FIRMA,
};

const int kZooms[] = {500, 200, 150, 140, 130, 120, 115, 110, 105, 100, 95, 85, 75, 65, 50, 25, 10};
const char* const kTamanos[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                "20", "22", "24", "26", "28", "36", "48", "72"};

// Positions on the bars, separators counted.
constexpr int kBotonFuente = 0;
constexpr int kBotonTamano = 1;
constexpr int kBotonZoom = 15;
constexpr int kBotonAccesoDirecto = 23;

// The drop-down popups' command ranges.
constexpr UINT kPrimerDesplegable = 3800;
constexpr UINT kUltimoDesplegable = 3899;
constexpr UINT kColorTexto = 3800;
constexpr UINT kColorTextoMas = 3808;
constexpr UINT kFinColorTexto = 3819;
constexpr UINT kResaltar = 3820;
constexpr UINT kResaltarMas = 3828;
constexpr UINT kFinResaltar = 3839;
constexpr UINT kVineta = 3850;
constexpr UINT kFinVineta = 3859;
constexpr UINT kBorde = 3860;
constexpr UINT kFinBorde = 3869;
constexpr UINT kEspacio = 3870;
constexpr UINT kFinEspacio = 3879;

constexpr int kPopupEspaciado = 0;
constexpr int kPopupAbrir = 2;
constexpr int kPopupNuevo = 3;

const QString kAccesoDirecto = QStringLiteral("AccesoDirecto1");
const char* const kListaVentanas = "listaVentanas";
const char* const kVentanaMenu = "ventanaMenu";

QColor qcolor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A button picture with a 4-pixel bar of the current colour along its bottom.
QIcon conBarraColor(UINT comando, COLORREF color) {
    QPixmap pm = DibujoComando(comando);
    QPainter p(&pm);
    p.fillRect(0, kAltoImagen - 4, kAnchoImagen - 1, 4, qcolor(color));
    return QIcon(pm);
}

QIcon dibujado(const std::function<void(QPainter&)>& dibujo) {
    QPixmap pm(kAnchoImagen, kAltoImagen);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    dibujo(p);
    return QIcon(pm);
}

}  // namespace

CMainFrame::CMainFrame() : m_crColorTexto(GetColorMenu(0)), m_crResaltar(GetColorMenu(6)) {
    MapCommand(ID_BARRA_RADIDAR, [this] { AlternarBarra(kRadidar, false); });
    MapCommand(ID_BARRA_REVISION, [this] { AlternarBarra(kRevision, true); });
    MapCommand(ID_BARRA_TABLA, [this] { AlternarBarra(kTabla, true); });
    const std::pair<UINT, Barra> alternables[] = {
        {ID_BARRA_RADIDAR, kRadidar}, {ID_BARRA_REVISION, kRevision}, {ID_BARRA_TABLA, kTabla}};
    for (const auto& [id, barra] : alternables)
        MapUpdate(id, [this, barra = barra](CCmdUI* ui) {
            ui->SetCheck(m_wndBarras[barra] && !m_wndBarras[barra]->isHidden());
        });
    MapCommand(ID_FOCO_TAMANO_FUENTE, [this] {
        if (m_wndTamano && m_wndTamano->isVisible()) m_wndTamano->setFocus();
    });
    for (const auto& [primero, ultimo] :
         {std::pair<UINT, UINT>{3800, 3808}, {3820, 3828}, {3850, 3857}, {3860, 3866}})
        MapUpdateRange(primero, ultimo, [](CCmdUI* ui) { ui->Enable(TRUE); });
    // There is no help file on this platform: the help commands say so instead of doing nothing.
    for (UINT ayuda : {UINT(ID_HELP_FINDER), 57671u, UINT(ID_HELP), UINT(ID_CONTEXT_HELP)})
        MapCommand(ayuda, [] {
            AfxMessageBox(QStringLiteral("La ayuda de QNEditor no está instalada en este equipo."),
                          MB_ICONINFORMATION);
        });
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = s_strClaseVentana;
    if (!CMDIFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
               WS_MAXIMIZEBOX | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::ZoomInicial(int ancho) {
    return ancho > 800 ? 100 : 85;
}

int CMainFrame::OnCreate() {
    if (!CrearBarras()) return -1;
    PrepararDesplegables();
    CrearCombos();
    m_wndStatusBar = new CBarraEstado(this);
    m_wndStatusBar->setObjectName(QStringLiteral("BarraEstado"));
    if (!m_wndStatusBar->SetIndicators(kIndicadores, std::size(kIndicadores))) return -1;
    SetStatusBar(m_wndStatusBar);
    MostrarBarrasIniciales();
    CargarAccesoDirecto();
    return 0;
}

BOOL CMainFrame::CrearBarras() {
    const auto recursos = BarrasRecurso();
    for (size_t i = 0; i < recursos.size() && i < m_wndBarras.size(); ++i) {
        const CBarraRecurso& r = recursos[i];
        auto* barra = new CBarraHerramientas(this);
        if (!barra->SetButtons(r.botones.data(), static_cast<int>(r.botones.size()))) return FALSE;
        barra->setWindowTitle(LoadString(r.idTitulo));
        barra->setObjectName(QStringLiteral("Barra%1").arg(r.id));
        for (QAction* boton : barra->actions()) {
            const UINT id = barra->GetItemID(static_cast<int>(barra->actions().indexOf(boton)));
            if (id != 0) boton->setIcon(IconoComando(id));
        }
        // One row for each of the two wide bars, and one for the three short ones, so that no
        // button hides behind a bar's overflow arrow on a common screen.
        if (i == kRadidar || i == kRevision) addToolBarBreak();
        AddToolBar(barra);
        m_wndBarras[i] = barra;
    }
    return TRUE;
}

QMenu* CMainFrame::CrearMenuRecurso(UINT id, int popup) {
    const auto items = FindMenuResource(id);
    QMenu* menu = nullptr;
    int actual = -1;
    for (const MenuItem& item : items) {
        if (item.depth == 0) {
            if (++actual == popup) menu = new QMenu(QString::fromUtf8(item.text), this);
            continue;
        }
        if (actual != popup || !menu) continue;
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        const QString texto = QString::fromUtf8(item.text);
        QAction* accion = menu->addAction(texto.section(u'\t', 0, 0));
        if (texto.contains(u'\t')) accion->setShortcut(QKeySequence(texto.section(u'\t', 1)));
        accion->setShortcutContext(Qt::WidgetShortcut);
        const UINT comando = item.id;
        connect(accion, &QAction::triggered, this, [this, comando] { OnCommand(comando, 0); });
    }
    return menu;
}

QMenu* CMainFrame::GetMenuDesplegable(int n) const {
    return (n >= 0 && n < static_cast<int>(m_menuDesplegable.size()))
               ? m_menuDesplegable[static_cast<size_t>(n)]
               : nullptr;
}

void CMainFrame::PonerMenuBoton(CBarraHerramientas* barra, UINT id, QMenu* menu) {
    QAction* boton = barra->ButtonForCommand(id);
    auto* widget = boton ? qobject_cast<QToolButton*>(barra->widgetForAction(boton)) : nullptr;
    if (!widget || !menu) return;
    widget->setMenu(menu);
    widget->setPopupMode(QToolButton::MenuButtonPopup);
}

void CMainFrame::PrepararDesplegables() {
    m_menuColorTexto = new CMenuColor(this);
    m_menuResaltar = new CMenuColor(this);
    m_menuVinetas = new CMenuVinetas(this);
    m_menuBordes = new CMenuBitmap(this);
    for (int i = 0; i < kColoresMenu; ++i) {
        m_menuColorTexto->AgregarColor(kColorTexto + i, i);
        m_menuResaltar->AgregarColor(kResaltar + i, i);
    }
    m_menuColorTexto->AgregarTexto(kColorTextoMas, QStringLiteral("&Más..."));
    m_menuResaltar->AgregarTexto(kResaltarMas, QStringLiteral("&Más..."));
    for (int i = 0; i <= 6; ++i) m_menuVinetas->AgregarColor(kVineta + i, i);
    for (int i = 0; i <= 5; ++i) m_menuBordes->AgregarColor(kBorde + i, i);
    for (CMenuBoton* menu :
         {static_cast<CMenuBoton*>(m_menuColorTexto), static_cast<CMenuBoton*>(m_menuResaltar),
          static_cast<CMenuBoton*>(m_menuVinetas), static_cast<CMenuBoton*>(m_menuBordes)})
        connect(menu, &QMenu::triggered, this,
                [this](QAction* a) { OnCommand(CMenuBoton::Comando(a), 0); });
    for (int i = 0; i < static_cast<int>(m_menuDesplegable.size()); ++i)
        m_menuDesplegable[static_cast<size_t>(i)] = CrearMenuRecurso(IDR_MENU_DESPLEGABLE, i);

    CBarraHerramientas* radidar = m_wndBarras[kRadidar];
    PonerMenuBoton(radidar, ID_COLOR_TEXTO, m_menuColorTexto);
    PonerMenuBoton(radidar, ID_RESALTAR, m_menuResaltar);
    PonerMenuBoton(radidar, ID_VINETAS, m_menuVinetas);
    PonerMenuBoton(radidar, ID_BORDES, m_menuBordes);
    PonerMenuBoton(radidar, radidar->GetItemID(kBotonAccesoDirecto),
                   m_menuDesplegable[kPopupEspaciado]);
    ActualizarBitmapRadidar();
    PonerMenuBoton(m_wndBarras[kEstandar], ID_FILE_OPEN, m_menuDesplegable[kPopupAbrir]);
    PonerMenuBoton(m_wndBarras[kEstandar], ID_FILE_NEW, m_menuDesplegable[kPopupNuevo]);
}

QComboBox* CMainFrame::ReemplazarBoton(CBarraHerramientas* barra, int boton, QComboBox* combo,
                                       int ancho) {
    QAction* marcador = barra->actions().value(boton);
    combo->setFont(m_fuenteCombos);
    combo->setFixedWidth(ancho);
    combo->setToolTip(marcador ? marcador->text() : QString());
    barra->insertWidget(marcador, combo);
    if (marcador) barra->removeAction(marcador);
    return combo;
}

void CMainFrame::CrearCombos() {
    m_fuenteCombos = QFont(QStringLiteral("Tahoma"));
    m_fuenteCombos.setStyleHint(QFont::SansSerif);
    m_fuenteCombos.setPixelSize(12);

    // Each width is the box's text width plus room for the desktop style's arrow and frame.
    m_wndFuentes = new CComboFuentes(m_wndBarras[kRadidar]);
    m_wndFuentes->setObjectName(QStringLiteral("ComboFuentes"));
    ReemplazarBoton(m_wndBarras[kRadidar], kBotonFuente, m_wndFuentes, 160);
    m_wndFuentes->Llenar();
    m_wndFuentes->setCurrentIndex(-1);  // the active view shows the caret's font

    m_wndTamano = new QComboBox(m_wndBarras[kRadidar]);
    m_wndTamano->setObjectName(QStringLiteral("ComboTamano"));
    for (const char* t : kTamanos) m_wndTamano->addItem(QString::fromLatin1(t));
    m_wndTamano->setCurrentIndex(-1);
    ReemplazarBoton(m_wndBarras[kRadidar], kBotonTamano, m_wndTamano, 56);

    m_wndZoom = new QComboBox(m_wndBarras[kEstandar]);
    m_wndZoom->setObjectName(QStringLiteral("ComboZoom"));
    for (int z : kZooms) m_wndZoom->addItem(QStringLiteral("%1%").arg(z), z);
    ReemplazarBoton(m_wndBarras[kEstandar], kBotonZoom, m_wndZoom, 72);
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    SeleccionarZoom(ZoomInicial(pantalla ? pantalla->geometry().width() : 1024));
}

void CMainFrame::SeleccionarZoom(int porcentaje) {
    if (!m_wndZoom) return;
    const int i = m_wndZoom->findData(porcentaje);
    if (i >= 0) m_wndZoom->setCurrentIndex(i);
}

void CMainFrame::MostrarBarrasIniciales() {
    if (CBarraHerramientas* revision = m_wndBarras[kRevision])
        revision->setVisible(revision->CargarEstado(FALSE));
    if (CBarraHerramientas* tabla = m_wndBarras[kTabla])
        if (!tabla->CargarEstado(FALSE)) tabla->setVisible(false);
    if (m_wndBarras[kEncabezado]) m_wndBarras[kEncabezado]->setVisible(false);
}

void CMainFrame::AlternarBarra(Barra barra, bool guardar) {
    CBarraHerramientas* b = m_wndBarras[barra];
    if (!b) return;
    b->setVisible(b->isHidden());
    if (guardar) b->GuardarEstado();
}

UINT CMainFrame::AccesoDirecto() const {
    return m_wndBarras[kRadidar] ? m_wndBarras[kRadidar]->GetItemID(kBotonAccesoDirecto) : 0;
}

void CMainFrame::PonerAccesoDirecto(UINT id, BOOL guardar) {
    if (m_wndBarras[kRadidar]) m_wndBarras[kRadidar]->SetButtonInfo(kBotonAccesoDirecto, id);
    if (guardar) CAjustes::EscribirEntero(kSeccionRecientes, kAccesoDirecto, static_cast<int>(id));
    ActualizarBitmapRadidar();
}

void CMainFrame::CargarAccesoDirecto() {
    PonerAccesoDirecto(static_cast<UINT>(CAjustes::LeerEntero(kSeccionRecientes, kAccesoDirecto,
                                                              static_cast<int>(kEspacio))),
                       FALSE);
}

void CMainFrame::ActualizarBitmapRadidar() {
    CBarraHerramientas* barra = m_wndBarras[kRadidar];
    if (!barra) return;
    auto poner = [barra](UINT id, const QIcon& icono) {
        if (QAction* boton = barra->ButtonForCommand(id)) boton->setIcon(icono);
    };
    poner(ID_RESALTAR, conBarraColor(ID_RESALTAR, m_crResaltar));
    poner(ID_COLOR_TEXTO, conBarraColor(ID_COLOR_TEXTO, m_crColorTexto));
    poner(ID_VINETAS, dibujado([this](QPainter& p) {
              DibujarVineta(p, 0, 0, m_nVineta);
              p.setPen(Qt::black);
              for (int y : {3, 7, 11}) p.drawLine(11, y, 15, y);
          }));
    poner(ID_BORDES, QIcon(ImagenTira(IDB_BORDES, m_nBorde)));
    const UINT atajo = AccesoDirecto();
    // Only the three line spacings have a glyph; any other stored command shows the first.
    const int glifo = (atajo >= kEspacio && atajo <= kEspacio + 2) ? int(atajo - kEspacio) : 0;
    if (QAction* boton = barra->actions().value(kBotonAccesoDirecto))
        boton->setIcon(QIcon(ImagenTira(IDB_ESPACIADO, glifo)));
    barra->update();
}

void CMainFrame::ElegirColor(COLORREF& color, int indice, UINT comando) {
    if (indice >= 0 && indice < kColoresMenu) {
        color = GetColorMenu(indice);
    } else {
        QColorDialog dialogo(qcolor(color), this);
        dialogo.setWindowTitle(QStringLiteral("Color"));
        if (InteractionService::runModal(dialogo) != IDOK) return;
        const QColor c = dialogo.currentColor();
        color = RGB(c.red(), c.green(), c.blue());
    }
    ActualizarBitmapRadidar();
    PostCommand(comando);
}

BOOL CMainFrame::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const UINT id = LOWORD(wParam);
    if (id == ID_WINDOW_CASCADE) {
        Cascada();
        return TRUE;
    }
    if (wParam < kPrimerDesplegable || wParam > kUltimoDesplegable)
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    if (id <= kFinColorTexto) {
        ElegirColor(m_crColorTexto, id < kColorTextoMas ? int(id - kColorTexto) : -1,
                    ID_COLOR_TEXTO);
    } else if (id >= kResaltar && id <= kFinResaltar) {
        ElegirColor(m_crResaltar, id < kResaltarMas ? int(id - kResaltar) : -1, ID_RESALTAR);
    } else if (id >= kVineta && id <= kFinVineta) {
        m_nVineta = int(id - kVineta);
        ActualizarBitmapRadidar();
        PostCommand(ID_VINETAS);
    } else if (id >= kBorde && id <= kFinBorde) {
        m_nBorde = int(id - kBorde);
        ActualizarBitmapRadidar();
        PostCommand(ID_BORDES);
    } else if (id >= kEspacio && id <= kFinEspacio) {
        PonerAccesoDirecto(id, TRUE);
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    }
    return TRUE;  // 3840..3849 and 3880..3899 are swallowed
}

QMenu* CMainFrame::createPopupMenu() {
    // The bars' own context menu is the document bar's "Barras de herramientas" popup.
    return nullptr;
}

void CMainFrame::changeEvent(QEvent* event) {
    CMDIFrameWnd::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) OnSysColorChange();
}

void CMainFrame::OnSysColorChange() {
    CWinApp* app = AfxGetApp();
    if (!s_fnColoresSistema || !app || !app->m_pDocManager) return;
    for (const auto& plantilla : app->m_pDocManager->templates())
        for (CDocument* doc : plantilla->documents())
            for (CView* vista : doc->views()) s_fnColoresSistema(vista);
}

void CMainFrame::Cascada() {
    // Each window keeps two thirds of the area, one title bar lower and to the right of the one
    // before, so that every title and most of each document stay in sight.
    const QRect area = mdiArea()->viewport()->rect();
    const int paso = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 20);
    const int ancho = std::max(area.width() * 2 / 3, std::min(area.width(), 320));
    const int alto = std::max(area.height() * 2 / 3, std::min(area.height(), 240));
    QMdiSubWindow* activa = mdiArea()->activeSubWindow();
    int n = 0;
    for (QMdiSubWindow* w : mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isHidden()) continue;
        w->showNormal();
        int x = n * paso, y = n * paso;
        if (y + alto > area.height() || x + ancho > area.width()) {
            n = 0;
            x = y = 0;
        }
        w->setGeometry(x, y, ancho, alto);
        w->raise();
        ++n;
    }
    if (activa) mdiArea()->setActiveSubWindow(activa);
}

void CMainFrame::ListarVentanas(QMenu* menu) {
    for (QAction* a : menu->actions())
        if (a->property(kVentanaMenu).toBool()) delete a;
    const auto ventanas = mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (ventanas.isEmpty()) return;
    QAction* separador = menu->addSeparator();
    separador->setProperty(kVentanaMenu, true);
    QMdiSubWindow* activa = mdiArea()->activeSubWindow();
    int n = 0;
    for (QMdiSubWindow* w : ventanas) {
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
        a->setProperty(kVentanaMenu, true);
        // Only the active document carries the mark, with no empty box beside the others.
        a->setCheckable(w == activa);
        a->setChecked(w == activa);
        connect(a, &QAction::triggered, this, [this, w] {
            if (w->isMinimized()) w->showNormal();
            mdiArea()->setActiveSubWindow(w);
        });
    }
}

void CMainFrame::OnUpdateCmdUI() {
    CMDIFrameWnd::OnUpdateCmdUI();
    // The font boxes show the active view's font; the view's update handlers set them.
    for (UINT id : {UINT(ID_FUENTE), UINT(ID_TAMANO_FUENTE)}) {
        CCmdUI ui(id);
        UpdateCommand(ui, false);
    }
    // The document bar's "Ventana" popup lists the open windows as it opens.
    for (int i = 0; QMenu* popup = GetMenuPopup(i); ++i) {
        if (popup->title() != QStringLiteral("Ve&ntana") ||
            popup->property(kListaVentanas).toBool())
            continue;
        popup->setProperty(kListaVentanas, true);
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { ListarVentanas(popup); });
    }
}
