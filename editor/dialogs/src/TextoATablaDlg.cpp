#include "dialogs/TextoATablaDlg.h"

#include "botones.h"
#include "dialogs/DialogosEdicion.h"

#include "framework/interaction.h"
#include "framework/resources.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr int kEspaciosMinimo = 2;
constexpr int kEspaciosMaximo = 10;
constexpr UINT IDS_ELEGIR_DELIMITADOR = 215;

}  // namespace

CTextoATablaDlg::CTextoATablaDlg(QWidget* parent)
    : CDialog(parent),
      m_edtEspacios(new QLineEdit(this)),
      m_chkTabulaciones(new QCheckBox(QStringLiteral("Ta&bulaciones"), this)),
      m_chkEspacios(new QCheckBox(QStringLiteral("&Espacios.  Al menos:"), this)) {
    setWindowTitle(QStringLiteral("Convertir texto en tabla"));
    m_edtEspacios->setEnabled(false);
    auto* separar = new QGroupBox(QStringLiteral("Separar texto en"), this);
    auto* rejilla = new QGridLayout(separar);
    rejilla->addWidget(m_chkTabulaciones, 0, 0);
    rejilla->addWidget(m_chkEspacios, 1, 0);
    rejilla->addWidget(m_edtEspacios, 1, 1);
    auto* nota = new QLabel(
        QStringLiteral("Esta opción sólo toma en cuenta el texto. Ignora los atributos del texto "
                       "(negrita, subrayado, etc.) así como las imágenes."),
        this);
    nota->setWordWrap(true);
    auto* botones = BotonesDialogo(this);
    connect(m_chkEspacios, &QCheckBox::clicked, this, [this] { OnEspacios(); });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(separar);
    columna->addWidget(nota);
    columna->addWidget(botones);
}

void CTextoATablaDlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        m_bTabulaciones = m_chkTabulaciones->isChecked();
        m_bEspacios = m_chkEspacios->isChecked();
    } else {
        m_chkTabulaciones->setChecked(m_bTabulaciones);
        m_chkEspacios->setChecked(m_bEspacios);
    }
    DDX_Text(pDX, m_edtEspacios, m_nEspacios);
    DDV_MinMaxInt(pDX, m_edtEspacios, m_nEspacios, kEspaciosMinimo, kEspaciosMaximo);
}

BOOL CTextoATablaDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edtEspacios->setEnabled(false);
    return TRUE;
}

void CTextoATablaDlg::OnEspacios() {
    UpdateData(TRUE);
    m_edtEspacios->setEnabled(m_bEspacios);
    if (!m_bEspacios) return;
    m_edtEspacios->setFocus();
    m_edtEspacios->selectAll();
}

void CTextoATablaDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!m_bTabulaciones && !m_bEspacios) {
        AfxMessageBox(LoadString(IDS_ELEGIR_DELIMITADOR), MB_ICONINFORMATION);
        return;
    }
    done(IDOK);
}
