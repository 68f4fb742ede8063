#include "dialogs/BuscarDlg.h"

#include "framework/interaction.h"
#include "framework/resources.h"
#include "ter/ter.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace framework;

namespace {

constexpr UINT IDS_REEMPLAZOS = 147;
constexpr UINT IDS_UN_REEMPLAZO = 148;
constexpr UINT IDS_NINGUN_REEMPLAZO = 149;

void SeleccionarAbsoluto(ter::HWND hTe, long nDesde, long nHasta) {
    ter::TerSelectRange(hTe, nDesde, ter::kAbsoluteColumn, nHasta, ter::kAbsoluteColumn, FALSE);
}

}  // namespace

CReemplazarDlg::CReemplazarDlg(QWidget* parent)
    : CBuscarDlg(parent, true),
      m_edReemplazo(new QLineEdit(this)),
      m_btnReemplazar(new QPushButton(QStringLiteral("&Reemplazar"), this)),
      m_btnReemplazarTodo(new QPushButton(QStringLiteral("Ree&mplazar todo"), this)) {
    auto* rejilla = static_cast<QGridLayout*>(layout());
    auto* etiqueta = new QLabel(QStringLiteral("&Reemplazar con:"), this);
    etiqueta->setBuddy(m_edReemplazo);
    rejilla->addWidget(etiqueta, 1, 0);
    rejilla->addWidget(m_edReemplazo, 1, 1);
    rejilla->addWidget(m_btnReemplazar, 1, 2);
    rejilla->addWidget(m_btnReemplazarTodo, 2, 2);
    // The replacement box comes after the searched text in the tab order, as it does on screen,
    // not after the search dialog's own buttons.
    QWidget::setTabOrder(m_edTexto, m_edReemplazo);
    connect(m_edReemplazo, &QLineEdit::textEdited, this, [this] { Reiniciar(FALSE); });
    connect(m_btnReemplazar, &QPushButton::clicked, this, [this] { OnReemplazar(); });
    connect(m_btnReemplazarTodo, &QPushButton::clicked, this, [this] { OnReemplazarTodo(); });
}

void CReemplazarDlg::Reiniciar(BOOL bSeleccionar) {
    CBuscarDlg::Reiniciar(bSeleccionar);
    m_nEncontrado = m_nInicio;
    m_bSeleccionado = FALSE;
}

void CReemplazarDlg::OnBuscarSiguiente() {
    m_bSeleccionado = FALSE;
    CBuscarDlg::OnBuscarSiguiente();
}

void CReemplazarDlg::Encontrado(long nPosicion) {
    m_nEncontrado = nPosicion;
    m_bSeleccionado = TRUE;
}

void CReemplazarDlg::Insertar(const QString& strTexto, BOOL bRepintar) {
    if (m_insertar)
        m_insertar(strTexto, bRepintar);
    else
        ter::TerInsertText(m_hTe, strTexto, bRepintar);
}

void CReemplazarDlg::OnReemplazar() {
    if (!m_hTe) return;
    if (!m_bSeleccionado) OnBuscarSiguiente();
    if (!m_bSeleccionado) return;
    const QString strTexto = m_edTexto->text();
    const QString strReemplazo = m_edReemplazo->text();
    // The control refuses to delete protected text: that hit stays as it is.
    const long nAntes = ter::GetTerTextLength(m_hTe);
    if (ter::TerDeleteSelection(m_hTe, FALSE)) {
        Insertar(strReemplazo, TRUE);
        if (m_nEncontrado < m_nInicio) m_nInicio += ter::GetTerTextLength(m_hTe) - nAntes;
    } else {
        ter::SetTerCursorAbsPos(m_hTe, m_nEncontrado + strTexto.size());
    }
    m_bSeleccionado = FALSE;
    ter::TerRefreshCursor(m_hTe, FALSE);
    OnBuscarSiguiente();
}

void CReemplazarDlg::OnReemplazarTodo() {
    m_bSeleccionado = FALSE;
    const QString strTexto = m_edTexto->text();
    if (strTexto.isEmpty() || !m_hTe) return;
    const QString strReemplazo = m_edReemplazo->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ter::TerReformat(m_hTe, TRUE);
    ter::TerRunCommand(m_hTe, ter::ID_DOC_END);
    long nFin = ter::GetTerCursorAbsPos(m_hTe);
    ter::TerRunCommand(m_hTe, ter::ID_DOC_BEGIN);
    const UINT nOpciones = Opciones(false);
    int nCuenta = 0;
    for (;;) {
        const long nDesde = ter::GetTerCursorAbsPos(m_hTe);
        const long p = ter::TerSearchText(m_hTe, strTexto, QString(), nOpciones, nDesde, nFin);
        if (p < 0) break;
        SeleccionarAbsoluto(m_hTe, p, p + strTexto.size());
        const long nAntes = ter::GetTerTextLength(m_hTe);
        // The search goes on from the caret after the inserted text, so a replacement that
        // holds the searched text is not replaced again.
        if (ter::TerDeleteSelection(m_hTe, FALSE)) {
            Insertar(strReemplazo, FALSE);
            ++nCuenta;
            if (p < nFin) nFin += ter::GetTerTextLength(m_hTe) - nAntes;
        } else {
            ter::SetTerCursorAbsPos(m_hTe, p + strTexto.size());
        }
        ter::TerRefreshCursor(m_hTe, FALSE);
    }
    ter::TerReformat(m_hTe, TRUE);
    QApplication::restoreOverrideCursor();
    const QString strInforme =
        nCuenta == 0 ? LoadString(IDS_NINGUN_REEMPLAZO)
        : nCuenta == 1
            ? LoadString(IDS_UN_REEMPLAZO)
            : QString::asprintf(LoadString(IDS_REEMPLAZOS).toUtf8().constData(), nCuenta);
    AfxMessageBox(strInforme, MB_OK | MB_ICONINFORMATION);
}
