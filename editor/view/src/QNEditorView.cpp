// The view's window, its binding to the control, notifications, timers, keys and activation.

#include "view/QNEditorView.h"

#include "base/cp1252.h"
#include "frame/MainFrm.h"
#include "framework/menu.h"
#include "resources/recursos.h"
#include "view/documento_vista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cstring>

using namespace framework;

namespace {

// The context menu is the second pop-up of this menu resource; its first four items follow the
// enabled state of the control's clipboard commands, in this order.
constexpr UINT kMenuEmergentes = IDR_MENUS_EMERGENTES;
constexpr int kPopupEditar = 1;
struct ElementoContextual {
    UINT nComando;
    int nComandoTe;
};
constexpr ElementoContextual kElementosContextuales[] = {
    {57635, ter::ID_CUT},
    {57634, ter::ID_COPY},
    {57637, ter::ID_PASTE},
    {57639, ter::ID_PASTE_SPECIAL},
};

// The control's option words, all set on at creation.
constexpr DWORD kOpcionesTe[] = {0x402, 0x40200, 0x8000, 0x800, 0x1804};

// The virtual-key code of a Qt key, for the keys the view and the control look at.
UINT CodigoTecla(int nTeclaQt) {
    if (nTeclaQt == Qt::Key_Insert) return VK_INSERT;
    if (nTeclaQt >= Qt::Key_A && nTeclaQt <= Qt::Key_Z) return static_cast<UINT>(nTeclaQt);
    if (nTeclaQt >= Qt::Key_0 && nTeclaQt <= Qt::Key_9) return static_cast<UINT>(nTeclaQt);
    return 0;
}

}  // namespace

CQNEditorView::CQNEditorView() {
    MapUpdate(ID_INDICATOR_OVR, [this](CCmdUI* ui) { OnUpdateIndicadorSobrescribir(ui); });
    MapUpdate(ID_INDICATOR_PAG, [this](CCmdUI* ui) { OnUpdateIndicadorPagina(ui); });
    MapUpdate(ID_INDICATOR_LINCOL, [this](CCmdUI* ui) { OnUpdateIndicadorLinCol(ui); });
    RegistrarComandosEdicion();
    RegistrarComandosTabla();
    RegistrarComandosFormato();
    RegistrarComandosInsertar();
    RegistrarComandosVista();
    RegistrarHipervinculos();
    RegistrarExportar();
    RegistrarComandosRevision();
    RegistrarComandosHerramientas();
    Crear();
}

CQNEditorView::~CQNEditorView() {
    LiberarContenido();
    if (m_hTe) {
        // The control outlives this part of the view for a moment: it must not call back.
        ter::SetTerCallback(m_hTe, nullptr);
        ter::SetTerUserData(m_hTe, nullptr);
        ter::DestroyTerWindow(m_hTe);
        m_hTe = nullptr;
    }
}

// The framework makes a view's window when the view is made; here the window is the control,
// made inside the view and filling it.
void CQNEditorView::Crear() {
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE;
    if (!CQNEditorView::PreCreateWindow(cs)) return;
    m_hTe = ter::CreateTerWindow(cs.lpszClass.toLatin1().constData(), cs.style, this,
                                 ter::kFirstPaneId);
    if (m_hTe) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(ter::TerWidget(m_hTe));
        setFocusProxy(ter::TerWidget(m_hTe));
    }
    if (CQNEditorView::OnCreate() == -1 && m_hTe) {
        ter::DestroyTerWindow(m_hTe);
        m_hTe = nullptr;
    }
}

BOOL CQNEditorView::PreCreateWindow(CREATESTRUCT& cs) {
    ter::TerRegisterClass();
    cs.lpszClass = QString::fromLatin1(ter::kTerClassName);
    cs.style |= LOWORD(EstiloTe());
    return TRUE;
}

int CQNEditorView::OnCreate() {
    if (!m_hTe) return -1;
    ter::SetTerFlags(m_hTe, TRUE, kOpcionesTe[0]);
    ter::SetTerFlags2(m_hTe, TRUE, kOpcionesTe[1]);
    ter::SetTerFlags3(m_hTe, TRUE, kOpcionesTe[2]);
    ter::SetTerFlags4(m_hTe, TRUE, kOpcionesTe[3]);
    ter::SetTerFlags5(m_hTe, TRUE, kOpcionesTe[4]);
    ter::SetTerCallback(m_hTe, &CQNEditorView::NotificacionTeProc);
    ter::SetTerUserData(m_hTe, this);
    // Keys reach the control's editing surfaces; the view sees them first.
    for (QWidget* hijo : ter::TerWidget(m_hTe)->findChildren<QWidget*>())
        if (hijo->focusPolicy() != Qt::NoFocus) hijo->installEventFilter(this);
    return 0;
}

CDocumentoVista* CQNEditorView::GetDocumento() const {
    return dynamic_cast<CDocumentoVista*>(GetDocument());
}

DWORD CQNEditorView::EstiloTe() const {
    return ter::kTerWindowStyle;
}

ter::TerWindowProcType CQNEditorView::GetSuperWndProcAddr() {
    static ter::TerWindowProcType s_pfnSuper = nullptr;
    if (!s_pfnSuper) s_pfnSuper = ter::GetTerClassWindowProc();
    return s_pfnSuper;
}

ter::LRESULT CQNEditorView::LlamarProcedimientoTe(UINT message, ter::WPARAM wParam,
                                                  ter::LPARAM lParam) {
    const ter::TerWindowProcType pfn = GetSuperWndProcAddr();
    return pfn && m_hTe ? pfn(m_hTe, message, wParam, lParam) : 0;
}

BOOL CQNEditorView::ComandoTeHabilitado(int nComando) const {
    return m_hTe && ter::GetTerCommandEnable(m_hTe, nComando) == ter::kCommandEnabled;
}

BOOL CQNEditorView::ComandoTeMarcado(int nComando) const {
    return m_hTe && ter::GetTerCommandCheck(m_hTe, nComando) == ter::kCommandChecked;
}

void CQNEditorView::EjecutarComandoTe(int nComando) {
    if (ComandoTeHabilitado(nComando))
        LlamarProcedimientoTe(ter::WM_COMMAND, static_cast<ter::WPARAM>(nComando), 0);
}

// ---- Notifications

ter::LRESULT CQNEditorView::NotificacionTeProc(ter::HWND hwnd, UINT message, ter::WPARAM wParam,
                                               ter::LPARAM lParam) {
    auto* pVista = static_cast<CQNEditorView*>(ter::GetTerUserData(hwnd));
    if (!pVista) return 0;
    if (message == ter::WM_COMMAND) {
        if (HIWORD(wParam) == ter::EN_CHANGE && LOWORD(wParam) == ter::kFirstPaneId)
            pVista->OnCambioTexto();
        return 0;
    }
    return pVista->OnNotificacionTe(message, wParam, lParam);
}

ter::LRESULT CQNEditorView::OnNotificacionTe(UINT message, ter::WPARAM wParam, ter::LPARAM lParam) {
    if (message == ter::TER_LINK_ACTIVATED) {
        const auto* pEnlace = reinterpret_cast<const ter::TerLinkRecord*>(lParam);
        if (!pEnlace || pEnlace->text[0] == '\0') return 0;
        const auto leer = [](const char* texto) {
            return cp1252::decode(
                QByteArray(texto, static_cast<int>(strnlen(texto, ter::kLinkBufferSize))));
        };
        SeguirHipervinculo(leer(pEnlace->target), leer(pEnlace->text));
        return 1;
    }
    if (message != ter::TER_MOUSE) return 0;
    const QPoint pt(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
    switch (wParam) {
        case ter::kMouseDoubleClick:
            DobleClic(pt);
            break;
        case ter::kMouseRightClick:
            if (!ComandoTeMarcado(ter::ID_SPELL_LIVE)) MostrarMenuContextual(pt);
            break;
        case ter::kMouseRightClickOwned:
            if (!ter::TerOwnsRightClick(m_hTe)) MostrarMenuContextual(pt);
            break;
        default:
            break;
    }
    return 0;
}

// A double click in the page header or footer text starts their editing there.
void CQNEditorView::DobleClic(QPoint pt) {
    long nLinea = 0;
    int nCol = 0;
    if (!ter::TerPointToLineCol(m_hTe, 1, pt.x(), pt.y(), &nLinea, &nCol)) return;
    UINT nBanderas = 0;
    if (!ter::TerGetParaInfo4(m_hTe, nLinea, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &nBanderas, nullptr))
        return;
    if ((nBanderas & ter::kParaHeaderFooter) == 0) return;
    if (ter::GetTerCommandState(m_hTe, ter::ID_EDIT_HDR_FTR) == 0)
        ter::TerRunCommand(m_hTe, ter::ID_EDIT_HDR_FTR);
    ter::SetTerCursorPos(m_hTe, nLinea, nCol, TRUE);
}

void CQNEditorView::MostrarMenuContextual(QPoint ptCliente) {
    CMenu menu;
    if (!m_hTe || !menu.LoadMenu(kMenuEmergentes)) return;
    CMenu* pPopup = menu.GetSubMenu(kPopupEditar);
    if (!pPopup) return;
    for (const ElementoContextual& e : kElementosContextuales)
        pPopup->EnableMenuItem(
            e.nComando, MF_BYCOMMAND | (ComandoTeHabilitado(e.nComandoTe) ? UINT{MF_ENABLED}
                                                                          : UINT{MF_GRAYED}));
    const QPoint ptPantalla = ter::TerWidget(m_hTe)->mapToGlobal(ptCliente);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, ptPantalla.x(), ptPantalla.y(), this);
}

void CQNEditorView::OnCambioTexto() {
    if (CDocument* pDoc = GetDocument()) pDoc->SetModifiedFlag(TRUE);
}

// ---- Timers and keys

void CQNEditorView::OnTimer(UINT nIDEvent) {
    if (nIDEvent == kTimerAutoGuardar) {
        if (CDocumentoVista* pDoc = GetDocumento()) pDoc->AutoGuardar();
    } else if (nIDEvent == kTimerTeclaR) {
        if (++m_nTicksTimer == 1) {
            EnviarTecla(Qt::Key_R, QStringLiteral("r"));
            // Timer 0x100 is never started by the view itself: nothing to stop here.
        }
    }
}

void CQNEditorView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerAutoGuardar.timerId()) {
        OnTimer(kTimerAutoGuardar);
        return;
    }
    CView::timerEvent(event);
}

// A press and a release of a key, as the keyboard gives them: to the widget with the focus, or to
// the control when the focus is nowhere.
void CQNEditorView::EnviarTecla(int nTeclaQt, const QString& strTexto) {
    QWidget* pDestino = QApplication::focusWidget();
    if (!pDestino && m_hTe) {
        for (QWidget* hijo : ter::TerWidget(m_hTe)->findChildren<QWidget*>())
            if (hijo->focusPolicy() != Qt::NoFocus && hijo->isVisibleTo(ter::TerWidget(m_hTe))) {
                pDestino = hijo;
                break;
            }
    }
    if (!pDestino) return;
    QApplication::postEvent(pDestino,
                            new QKeyEvent(QEvent::KeyPress, nTeclaQt, Qt::NoModifier, strTexto));
    QApplication::postEvent(pDestino,
                            new QKeyEvent(QEvent::KeyRelease, nTeclaQt, Qt::NoModifier, strTexto));
}

bool CQNEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* pTecla = static_cast<QKeyEvent*>(event);
        OnKeyDown(CodigoTecla(pTecla->key()), pTecla->modifiers());
    }
    return CView::eventFilter(watched, event);
}

void CQNEditorView::OnKeyDown(UINT nChar, Qt::KeyboardModifiers modificadores) {
    if (nChar == VK_INSERT && !(modificadores & (Qt::ShiftModifier | Qt::ControlModifier)))
        m_bSobrescribir = !m_bSobrescribir;
}

// ---- Activation

CMainFrame* CQNEditorView::MarcoPrincipal() const {
    CMDIChildWnd* pHijo = GetParentFrame();
    return pHijo ? dynamic_cast<CMainFrame*>(pHijo->GetMDIFrame()) : nullptr;
}

void CQNEditorView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CMainFrame* pMarco = MarcoPrincipal();
    ConectarCombos(pMarco);
    if (bActivate && m_hTe) {
        const int nZoom = ter::SetTerZoom(m_hTe, ter::kZoomQuery);
        if (nZoom > 0 && pMarco) pMarco->SeleccionarZoom(nZoom);
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == pDeactiveView && pMarco) pMarco->MostrarBarrasIniciales();
}

BOOL CQNEditorView::ActivarVentana() {
    if (isVisible()) return TRUE;
    if (CMDIChildWnd* pHijo = GetParentFrame()) {
        pHijo->ActivateFrame(SW_SHOWMAXIMIZED);
        if (CMDIFrameWnd* pMarco = pHijo->GetMDIFrame()) {
            pMarco->showMaximized();
            pMarco->BringForward();
        }
    }
    CDocumentoVista* pDoc = GetDocumento();
    if (pDoc && !pDoc->GetTitulo().isEmpty()) pDoc->SetTitle(pDoc->GetTitulo());
    return TRUE;
}
