#include "view/QNEditorView.h"

#include "view/documento_vista.h"

CQNEditorView::CQNEditorView() {}
CQNEditorView::~CQNEditorView() {}

CDocumentoVista* CQNEditorView::GetDocumento() const {
    return dynamic_cast<CDocumentoVista*>(GetDocument());
}

DWORD CQNEditorView::EstiloTe() const {
    return ter::kTerWindowStyle;
}
void CQNEditorView::NuevoContenido() {}
void CQNEditorView::SerializarRadidar(framework::CArchive&, int) {}
void CQNEditorView::LeerContenido(framework::CArchive&, DWORD, BOOL) {}
void CQNEditorView::EscribirContenido(framework::CArchive&, BOOL) {}
BOOL CQNEditorView::SeguirHipervinculo(const QString&, const QString&) {
    return FALSE;
}
ter::LRESULT CQNEditorView::OnNotificacionTe(UINT, ter::WPARAM, ter::LPARAM) {
    return 0;
}
BOOL CQNEditorView::PreCreateWindow(framework::CREATESTRUCT&) {
    return TRUE;
}
int CQNEditorView::OnCreate() {
    return 0;
}
void CQNEditorView::Serialize(framework::CArchive&) {}
void CQNEditorView::OnInitialUpdate() {}
void CQNEditorView::OnActivateView(BOOL, framework::CView*, framework::CView*) {}
BOOL CQNEditorView::OnPreparePrinting(framework::CPrintInfo*) {
    return FALSE;
}
void CQNEditorView::OnBeginPrinting(QPainter*, framework::CPrintInfo*) {}
void CQNEditorView::OnEndPrinting(QPainter*, framework::CPrintInfo*) {}
void CQNEditorView::OnPrepareDC(QPainter*, framework::CPrintInfo*) {}
void CQNEditorView::OnPrint(QPainter*, framework::CPrintInfo*) {}
ter::TerWindowProcType CQNEditorView::GetSuperWndProcAddr() {
    return nullptr;
}
void CQNEditorView::OnTimer(UINT) {}
void CQNEditorView::OnKeyDown(UINT, Qt::KeyboardModifiers) {}
void CQNEditorView::OnCambioTexto() {}
BOOL CQNEditorView::ComandoTeHabilitado(int) const {
    return FALSE;
}
BOOL CQNEditorView::ComandoTeMarcado(int) const {
    return FALSE;
}
void CQNEditorView::EjecutarComandoTe(int) {}
ter::LRESULT CQNEditorView::LlamarProcedimientoTe(UINT, ter::WPARAM, ter::LPARAM) {
    return 0;
}
BOOL CQNEditorView::InsertarTexto(const QString&, BOOL) {
    return FALSE;
}
BOOL CQNEditorView::BorrarSeleccion(BOOL) {
    return FALSE;
}
BOOL CQNEditorView::ActivarVentana() {
    return TRUE;
}
DWORD CQNEditorView::ObtenerContenido() {
    return 0;
}
void CQNEditorView::AjustarImagenAPagina(int) {}
BOOL CQNEditorView::SeleccionarPalabra(BOOL, BOOL) {
    return FALSE;
}
BYTE CQNEditorView::CaracterEn(long) {
    return 0;
}
void CQNEditorView::CargarAutocorreccion() {}
void CQNEditorView::MostrarMenuContextual(QPoint) {}
void CQNEditorView::OnUpdateIndicadorSobrescribir(framework::CCmdUI*) {}
void CQNEditorView::OnUpdateIndicadorPagina(framework::CCmdUI*) {}
void CQNEditorView::OnUpdateIndicadorLinCol(framework::CCmdUI*) {}
int CQNEditorView::AnchoPantalla() const {
    return 0;
}
ter::LRESULT CQNEditorView::NotificacionTeProc(ter::HWND, UINT, ter::WPARAM, ter::LPARAM) {
    return 0;
}
void CQNEditorView::timerEvent(QTimerEvent* event) {
    framework::CView::timerEvent(event);
}
bool CQNEditorView::eventFilter(QObject* watched, QEvent* event) {
    return framework::CView::eventFilter(watched, event);
}
