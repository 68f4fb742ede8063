#include "dialogs/BuscarDlg.h"

#include "framework/interaction.h"
#include "framework/resources.h"
#include "ter/ter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace framework;

namespace {

constexpr UINT kOpcionesBase = 0x142;

constexpr UINT IDS_FINAL_DEL_DOCUMENTO = 202;
constexpr UINT IDS_INICIO_DEL_DOCUMENTO = 203;
constexpr UINT IDS_FIN_DE_BUSQUEDA = 204;

}  // namespace

CBuscarDlg::CBuscarDlg(QWidget* parent, bool bReemplazar)
    : QDialog(parent),
      m_edTexto(new QLineEdit(this)),
      m_cmbDireccion(new QComboBox(this)),
      m_chkMayusculas(new QCheckBox(QStringLiteral("&Coincidir mayús/minús"), this)),
      m_chkPalabras(new QCheckBox(QStringLiteral("&Palabras completas"), this)),
      m_btnBuscarSiguiente(new QPushButton(QStringLiteral("Buscar Siguiente"), this)),
      m_btnCerrar(new QPushButton(QStringLiteral("Cerrar"), this)) {
    setWindowTitle(bReemplazar ? QStringLiteral("Reemplazar") : QStringLiteral("Buscar"));
    setModal(false);
    m_cmbDireccion->addItem(QStringLiteral("Hacia delante"), kBuscarAdelante);
    m_cmbDireccion->addItem(QStringLiteral("Hacia atrás"), kBuscarAtras);
    m_cmbDireccion->addItem(QStringLiteral("Todo"), kBuscarTodo);
    m_cmbDireccion->setCurrentIndex(kBuscarTodo);
    m_btnBuscarSiguiente->setDefault(true);
    auto* rejilla = new QGridLayout(this);
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar:"), this);
    etiqueta->setBuddy(m_edTexto);
    rejilla->addWidget(etiqueta, 0, 0);
    rejilla->addWidget(m_edTexto, 0, 1);
    rejilla->addWidget(m_cmbDireccion, 2, 1);
    rejilla->addWidget(m_chkMayusculas, 3, 1);
    rejilla->addWidget(m_chkPalabras, 4, 1);
    rejilla->addWidget(m_btnBuscarSiguiente, 0, 2);
    rejilla->addWidget(m_btnCerrar, 4, 2);
    connect(m_edTexto, &QLineEdit::textEdited, this, [this] { Reiniciar(FALSE); });
    connect(m_chkMayusculas, &QCheckBox::clicked, this, [this] { Reiniciar(TRUE); });
    connect(m_cmbDireccion, &QComboBox::activated, this, [this] { Reiniciar(TRUE); });
    connect(m_btnBuscarSiguiente, &QPushButton::clicked, this, [this] { OnBuscarSiguiente(); });
    connect(m_btnCerrar, &QPushButton::clicked, this, [this] { OnCancelar(); });
}

BOOL CBuscarDlg::Crear(QWidget* pVista, ter::HWND hTe, InsertarTexto insertar) {
    m_hTe = hTe;
    m_insertar = std::move(insertar);
    adjustSize();
    if (!pVista) return TRUE;
    const QPoint centro = pVista->mapToGlobal(pVista->rect().center());
    move(centro - QPoint(width() / 2, height() / 2));
    // Coming back from the view, the search starts again where the user left the caret. Only
    // from the view: a message box of the search closing gives the focus back too, and must
    // not make the caret the new end of the search.
    connect(qApp, &QApplication::focusChanged, this,
            [this, pVista](QWidget* antes, QWidget* ahora) {
                const bool bDesdeVista = antes && (antes == pVista || pVista->isAncestorOf(antes));
                if (bDesdeVista && ahora && isAncestorOf(ahora)) Reiniciar(TRUE);
            });
    return TRUE;
}

void CBuscarDlg::Reiniciar(BOOL bSeleccionar) {
    m_nInicio = m_hTe ? ter::GetTerCursorAbsPos(m_hTe) : -1;
    m_bDioLaVuelta = FALSE;
    if (bSeleccionar) {
        m_edTexto->selectAll();
        m_edTexto->setFocus();
    }
}

void CBuscarDlg::OnCancelar() {
    m_edTexto->setFocus();
    hide();
}

UINT CBuscarDlg::Opciones(bool bConDireccion) const {
    UINT nOpciones = kOpcionesBase;
    if (m_chkMayusculas->isChecked()) nOpciones |= ter::kSearchMatchCase;
    if (m_chkPalabras->isChecked()) nOpciones |= ter::kSearchWholeWord;
    if (bConDireccion && m_cmbDireccion->currentData().toInt() == kBuscarAtras)
        nOpciones |= ter::kSearchBackward;
    return nOpciones;
}

void CBuscarDlg::OnBuscarSiguiente() {
    if (m_edTexto->text().isEmpty() || !m_hTe) return;
    m_edTexto->selectAll();
    m_edTexto->setFocus();
    Buscar(m_cmbDireccion->currentData().toInt(), Opciones(true));
}

BOOL CBuscarDlg::Buscar(int nDireccion, UINT nOpciones) {
    const QString strTexto = m_edTexto->text();
    const bool bAtras = nDireccion == kBuscarAtras;
    for (;;) {
        const long nDesde = ter::GetTerCursorAbsPos(m_hTe);
        const long p = ter::TerSearchText(m_hTe, strTexto, QString(), nOpciones, nDesde, 0);
        if (p < 0) {
            if (m_bDioLaVuelta) break;
            if (nDireccion != kBuscarTodo &&
                AfxMessageBox(
                    LoadString(bAtras ? IDS_INICIO_DEL_DOCUMENTO : IDS_FINAL_DEL_DOCUMENTO),
                    MB_YESNO | MB_ICONQUESTION) != IDYES) {
                Reiniciar(TRUE);
                return FALSE;
            }
            m_bDioLaVuelta = TRUE;
            ter::TerRunCommand(m_hTe, bAtras ? ter::ID_DOC_END : ter::ID_DOC_BEGIN);
            continue;
        }
        // After going round, a hit counts only until the search is back where it started.
        if (m_bDioLaVuelta && (bAtras ? p <= m_nInicio : p >= m_nInicio)) break;
        // The caret goes past the hit in the direction of the search, so that the next search
        // finds the next one, even when it follows without a gap.
        const long nFin = p + strTexto.size();
        if (bAtras)
            ter::TerSelectRange(m_hTe, nFin, ter::kAbsoluteColumn, p, ter::kAbsoluteColumn, TRUE);
        else
            ter::TerSelectRange(m_hTe, p, ter::kAbsoluteColumn, nFin, ter::kAbsoluteColumn, TRUE);
        Encontrado(p);
        ter::TerRefreshCursor(m_hTe, FALSE);
        ter::TerRepaint(m_hTe, FALSE);
        return TRUE;
    }
    AfxMessageBox(LoadString(IDS_FIN_DE_BUSQUEDA), MB_OK | MB_ICONINFORMATION);
    Reiniciar(TRUE);
    return FALSE;
}
