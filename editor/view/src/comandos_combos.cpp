// The main window's font-name, font-size and zoom boxes as they reach the active view: each box
// shows the caret's font while the focus is in the view, and a choice in a box applies to the
// active view's selection.

#include "view/QNEditorView.h"

#include "base/cp1252.h"
#include "comandos.h"
#include "frame/ComboFuentes.h"
#include "frame/MainFrm.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <cstring>

using namespace framework;

namespace {

constexpr const char* kConectado = "qn_conectado_a_vistas";

// The typeface and points of the input font at the caret.
bool FuenteEntrada(ter::HWND hTe, QString& strNombre, int& nPuntos) {
    char szNombre[64] = {};
    nPuntos = 0;
    if (!ter::GetFontInfo(hTe, ter::GetTerInputFontId(hTe), szNombre, &nPuntos, nullptr,
                          sizeof szNombre))
        return false;
    strNombre = cp1252::decode(QByteArray(szNombre, static_cast<int>(std::strlen(szNombre))));
    return true;
}

// A typeface the control reports for its own system font: the box is left as it is.
bool EsSystem(const QString& strNombre) {
    return strNombre.compare(QStringLiteral("SYSTEM"), Qt::CaseInsensitive) == 0;
}

CQNEditorView* VistaActiva(CMainFrame* pMarco) {
    return dynamic_cast<CQNEditorView*>(pMarco->GetActiveView());
}

// The font box applies its font when it loses the focus, but not to the box's own list.
class CFiltroFocoFuentes : public QObject {
public:
    explicit CFiltroFocoFuentes(CMainFrame* pMarco) : QObject(pMarco), m_pMarco(pMarco) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            if (CQNEditorView* pVista = VistaActiva(m_pMarco)) pVista->OnFuentesEnter();
        return QObject::eventFilter(watched, event);
    }

private:
    CMainFrame* m_pMarco;
};

}  // namespace

void CQNEditorView::ConectarCombos(CMainFrame* pMarco) {
    if (!pMarco || pMarco->property(kConectado).toBool()) return;
    pMarco->setProperty(kConectado, true);
    const auto aVista = [pMarco](void (CQNEditorView::*pfn)()) {
        return [pMarco, pfn] {
            if (CQNEditorView* pVista = VistaActiva(pMarco)) (pVista->*pfn)();
        };
    };
    if (QComboBox* pZoom = pMarco->GetComboZoom())
        QObject::connect(pZoom, qOverload<int>(&QComboBox::activated), pMarco,
                         aVista(&CQNEditorView::OnZoom));
    if (QComboBox* pTamano = pMarco->GetComboTamano())
        QObject::connect(pTamano, qOverload<int>(&QComboBox::activated), pMarco,
                         aVista(&CQNEditorView::OnTamanoFuente));
    if (CComboFuentes* pFuentes = pMarco->GetComboFuentes()) {
        QObject::connect(pFuentes, qOverload<int>(&QComboBox::activated), pMarco,
                         aVista(&CQNEditorView::OnFuentes));
        auto* pFiltro = new CFiltroFocoFuentes(pMarco);
        pFuentes->installEventFilter(pFiltro);
        if (QLineEdit* pEdicion = pFuentes->lineEdit()) {
            pEdicion->installEventFilter(pFiltro);
            QObject::connect(pEdicion, &QLineEdit::textEdited, pMarco,
                             aVista(&CQNEditorView::OnFuentesCambio));
        }
    }
}

void CQNEditorView::OnUpdateFuentes(CCmdUI*) {
    CMainFrame* pMarco = MarcoPrincipal();
    CComboFuentes* pCombo = pMarco ? pMarco->GetComboFuentes() : nullptr;
    if (!pCombo || !isAncestorOf(QApplication::focusWidget())) return;
    QString strNombre;
    int nPuntos = 0;
    if (!FuenteEntrada(m_hTe, strNombre, nPuntos)) return;
    if (strNombre.isEmpty()) {
        pCombo->setCurrentIndex(-1);
        return;
    }
    if (EsSystem(strNombre)) return;
    QString strActual;
    pCombo->ObtenerNombre(pCombo->currentIndex(), strActual);
    if (strActual.compare(strNombre, Qt::CaseInsensitive) == 0) return;
    // A name the box already shows as typed is left alone: setting it again repaints the box,
    // and the repaint brings the next idle moment, which would set it again.
    if (pCombo->currentIndex() < 0 && pCombo->currentText() == strNombre) return;
    const int nIndice = pCombo->BuscarPrefijo(0, strNombre);
    pCombo->setCurrentIndex(nIndice);
    // A typeface this machine lacks (the documents' usual Arial, drawn with a substitute) is
    // still the text's font: the box names it rather than going blank.
    if (nIndice < 0) pCombo->setEditText(strNombre);
}

void CQNEditorView::OnFuentesCambio() {
    CMainFrame* pMarco = MarcoPrincipal();
    CComboFuentes* pCombo = pMarco ? pMarco->GetComboFuentes() : nullptr;
    if (!pCombo || !pCombo->lineEdit()) return;
    const QString strEscrito = pCombo->lineEdit()->text();
    const int nIndice = pCombo->BuscarPrefijo(0, strEscrito);
    if (nIndice < 0) return;
    // The name is completed; what the user did not type stays selected, so typing goes on.
    pCombo->setCurrentIndex(nIndice);
    const QString strCompleto = pCombo->itemText(nIndice);
    pCombo->lineEdit()->setText(strCompleto);
    pCombo->lineEdit()->setSelection(static_cast<int>(strCompleto.size()),
                                     -static_cast<int>(strCompleto.size() - strEscrito.size()));
}

void CQNEditorView::OnFuentes() {
    // The box loses the focus, which applies the font.
    setFocus();
}

void CQNEditorView::OnFuentesEnter() {
    CMainFrame* pMarco = MarcoPrincipal();
    CComboFuentes* pCombo = pMarco ? pMarco->GetComboFuentes() : nullptr;
    if (!pCombo || EsSoloLectura()) return;
    CCursorEspera espera;
    QString strNombre;
    pCombo->ObtenerNombre(pCombo->currentIndex(), strNombre);
    if (!strNombre.isEmpty()) ter::SetTerFont(m_hTe, strNombre, TRUE);
}

void CQNEditorView::OnUpdateTamanoFuente(CCmdUI*) {
    CMainFrame* pMarco = MarcoPrincipal();
    QComboBox* pCombo = pMarco ? pMarco->GetComboTamano() : nullptr;
    if (!pCombo || !isAncestorOf(QApplication::focusWidget())) return;
    QString strNombre;
    int nPuntos = 0;
    if (!FuenteEntrada(m_hTe, strNombre, nPuntos)) return;
    if (nPuntos <= 0) {
        pCombo->setCurrentIndex(-1);
        return;
    }
    const QString strTamano = QString::number(nPuntos);
    if (pCombo->currentText().compare(strTamano, Qt::CaseInsensitive) == 0 &&
        pCombo->currentIndex() >= 0)
        return;
    int nIndice = pCombo->findText(strTamano, Qt::MatchFixedString);
    if (nIndice < 0) {
        // A size the box lacks goes in among the others, in order.
        nIndice = 0;
        while (nIndice < pCombo->count() && pCombo->itemText(nIndice).toInt() <= nPuntos) ++nIndice;
        pCombo->insertItem(nIndice, strTamano);
    }
    pCombo->setCurrentIndex(nIndice);
}

void CQNEditorView::OnTamanoFuente() {
    CMainFrame* pMarco = MarcoPrincipal();
    QComboBox* pCombo = pMarco ? pMarco->GetComboTamano() : nullptr;
    if (!pCombo || EsSoloLectura()) return;
    CCursorEspera espera;
    if (pCombo->currentIndex() >= 0)
        ter::SetTerPointSize(m_hTe, pCombo->currentText().toInt(), TRUE);
    setFocus();
}
