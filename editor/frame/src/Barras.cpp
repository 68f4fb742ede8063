#include "frame/Barras.h"

#include "app/ajustes.h"
#include "resources/barras.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace framework;

namespace {

// The "&Barras de herramientas" popup: item 3 of the document bar's "&Ver" popup. The bar of
// the frame with no document open has no such popup.
constexpr int kPopupVer = 2;
constexpr int kElementoBarras = 3;

}  // namespace

CBarraHerramientas::CBarraHerramientas(CFrameWnd* frame) : CToolBar(frame), m_pMarco(frame) {
    setIconSize(QSize(kAnchoImagen, kAnchoImagen));
}

void CBarraHerramientas::GuardarEstado() {
    CAjustes::EscribirTexto(kSeccionBarrasHerramientas, windowTitle(),
                            isHidden() ? kValorNo : kValorSi);
}

BOOL CBarraHerramientas::CargarEstado(BOOL visibleDefault) {
    const QString valor = CAjustes::LeerTexto(kSeccionBarrasHerramientas, windowTitle(),
                                              visibleDefault ? kValorSi : kValorNo);
    return valor.compare(QStringLiteral("sí"), Qt::CaseInsensitive) == 0;
}

void CBarraHerramientas::mouseReleaseEvent(QMouseEvent* event) {
    CToolBar::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton) return;
    QMenu* ver = m_pMarco->GetMenuPopup(kPopupVer);
    const QList<QAction*> items = ver ? ver->actions() : QList<QAction*>();
    QMenu* barras = items.size() > kElementoBarras ? items[kElementoBarras]->menu() : nullptr;
    if (barras) barras->popup(event->globalPosition().toPoint());
}

CBarraEstado::CBarraEstado(QWidget* parent) : CStatusBar(parent) {}

BOOL CBarraEstado::SetIndicators(const UINT* ids, int count) {
    if (!CStatusBar::SetIndicators(ids, count)) return FALSE;
    if (QLabel* panel = GetPaneWidget(kPanelFirma)) panel->installEventFilter(this);
    return TRUE;
}

bool CBarraEstado::eventFilter(QObject* objeto, QEvent* evento) {
    auto* panel = qobject_cast<QLabel*>(objeto);
    if (panel && evento->type() == QEvent::Paint) {
        DibujarFirma(panel);
        return true;
    }
    if (panel && evento->type() == QEvent::MouseButtonDblClick) OnLButtonDblClk();
    return CStatusBar::eventFilter(objeto, evento);
}

void CBarraEstado::DibujarFirma(QWidget* panel) {
    QPainter p(panel);
    QStyleOptionFrame marco;
    marco.initFrom(panel);
    marco.frameShape = QFrame::Panel;
    marco.state |= QStyle::State_Sunken;
    marco.lineWidth = 1;
    panel->style()->drawControl(QStyle::CE_ShapedFrame, &marco, &p, panel);
    const QString texto = GetPaneText(kPanelFirma);
    if (texto.isEmpty()) return;
    const QRect r = panel->rect();
    const int x = r.left() + (r.right() - r.left()) / 2 - 8;
    const int y = r.top() + (r.height() - kAltoImagen) / 2;
    p.drawPixmap(x, y, ImagenTira(IDB_FIRMA, texto == QStringLiteral("FRM") ? 0 : 1));
}

void CBarraEstado::OnLButtonDblClk() {
    auto* marco = dynamic_cast<CFrameWnd*>(window());
    if (!marco) return;
    marco->PostCommand(GetPaneText(kPanelFirma).isEmpty() ? ID_FIRMAR : ID_VALIDAR_FIRMA);
}
