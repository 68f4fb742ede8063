#include "dialogs/DialogosEdicion.h"

#include "botones.h"
#include "controles_dialogo.h"

#include "framework/app.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr UINT kFaltaMarca = 210;
constexpr UINT kFaltaTexto = 211;
constexpr int kPrimeraPagina = 1;
constexpr int kUltimaPagina = 9999;

QGroupBox* grupoRadios(QWidget* padre, const QString& titulo, QRadioButton* a, QRadioButton* b) {
    auto* grupo = new QGroupBox(titulo, padre);
    auto* columna = new QVBoxLayout(grupo);
    columna->addWidget(a);
    columna->addWidget(b);
    return grupo;
}

}  // namespace

void CentrarEnMarco(QWidget* dialogo) {
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pMainWnd) return;
    dialogo->adjustSize();
    dialogo->move(app->m_pMainWnd->frameGeometry().center() - dialogo->rect().center());
}

CMayusculasDlg::CMayusculasDlg(QWidget* parent)
    : CDialog(parent),
      m_btnMinusculas(new QRadioButton(QStringLiteral("minúsculas"), this)),
      m_btnMayusculas(new QRadioButton(QStringLiteral("MAYÚSCULAS"), this)) {
    setWindowTitle(QStringLiteral("Cambiar mayúsculas y minúsculas"));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(m_btnMinusculas);
    columna->addWidget(m_btnMayusculas);
    columna->addWidget(BotonesDialogo(this));
}

BOOL CMayusculasDlg::OnInitDialog() {
    (m_nEleccion == kMinusculas ? m_btnMinusculas : m_btnMayusculas)->setChecked(true);
    return TRUE;
}

void CMayusculasDlg::OnOK() {
    m_nEleccion = m_btnMinusculas->isChecked() ? kMinusculas : kMayusculas;
    done(IDOK);
}

CNotaAlPieDlg::CNotaAlPieDlg(QWidget* parent)
    : CDialog(parent),
      m_edMarca(new QLineEdit(this)),
      m_edTexto(new QLineEdit(this)),
      m_btnAlPie(new QRadioButton(QStringLiteral("&Nota al pie"), this)),
      m_btnAlFinal(new QRadioButton(QStringLiteral("Nota al &final"), this)) {
    setWindowTitle(QStringLiteral("Notas al pie y notas al final"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Marca:"), m_edMarca);
    form->addRow(QStringLiteral("Texto:"), m_edTexto);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupoRadios(this, QStringLiteral("Insertar"), m_btnAlPie, m_btnAlFinal));
    columna->addLayout(form);
    columna->addWidget(BotonesDialogo(this));
}

BOOL CNotaAlPieDlg::OnInitDialog() {
    m_btnAlPie->setChecked(true);
    m_edMarca->setText(m_strMarca);
    m_edTexto->setText(m_strTexto);
    return TRUE;
}

void CNotaAlPieDlg::OnOK() {
    m_strMarca = m_edMarca->text().trimmed();
    if (m_strMarca.isEmpty()) {
        AfxMessageBox(LoadString(kFaltaMarca), MB_ICONINFORMATION);
        m_edMarca->setFocus();
        return;
    }
    m_strTexto = m_edTexto->text().trimmed();
    if (m_strTexto.isEmpty()) {
        AfxMessageBox(LoadString(kFaltaTexto), MB_ICONINFORMATION);
        m_edTexto->setFocus();
        return;
    }
    m_bNotaAlPie = m_btnAlPie->isChecked();
    done(IDOK);
}

CInsertarTablaDlg::CInsertarTablaDlg(QWidget* parent)
    : CDialog(parent),
      m_btnFijo(new QRadioButton(QStringLiteral("&Ancho de columna fijo"), this)),
      m_btnAutoajustar(new QRadioButton(QStringLiteral("&Autoajustar al contenido"), this)),
      m_edColumnas(new QLineEdit(this)),
      m_edFilas(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Insertar Tabla"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Número de &columnas:"), m_edColumnas);
    form->addRow(QStringLiteral("Número de &filas:"), m_edFilas);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(form);
    columna->addWidget(
        grupoRadios(this, QStringLiteral("Autoajuste"), m_btnFijo, m_btnAutoajustar));
    columna->addWidget(BotonesDialogo(this));
    // The numbers first, as the dialog shows them; the user types them over.
    OrdenTabulacion({m_edColumnas, m_edFilas, m_btnFijo, m_btnAutoajustar});
}

BOOL CInsertarTablaDlg::OnInitDialog() {
    m_bAutoajustar = FALSE;
    m_btnFijo->setChecked(true);
    UpdateData(FALSE);
    EnfocarAlAbrir(m_edColumnas);
    return TRUE;
}

void CInsertarTablaDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_edColumnas, m_nColumnas);
    DDV_MinMaxInt(pDX, m_edColumnas, m_nColumnas, 1, 50);
    DDX_Text(pDX, m_edFilas, m_nFilas);
    DDV_MinMaxInt(pDX, m_edFilas, m_nFilas, 1, 200);
}

void CInsertarTablaDlg::OnOK() {
    m_bAutoajustar = m_btnAutoajustar->isChecked();
    CDialog::OnOK();
}

CIrADlg::CIrADlg(QWidget* parent) : CDialog(parent), m_edPagina(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Ir A"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Número de la página:"), m_edPagina);
    auto* caja = BotonesDialogo(this, QStringLiteral("I&r A"), QStringLiteral("Cerrar"));
    QPushButton* inicio =
        caja->addButton(QStringLiteral("Ir a &Inicio"), QDialogButtonBox::ActionRole);
    QPushButton* final =
        caja->addButton(QStringLiteral("Ir a Final"), QDialogButtonBox::ActionRole);
    connect(inicio, &QPushButton::clicked, this, [this] { OnIrA(kPrimeraPagina); });
    connect(final, &QPushButton::clicked, this, [this] { OnIrA(kUltimaPagina); });
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(form);
    columna->addWidget(caja);
}

BOOL CIrADlg::OnInitDialog() {
    UpdateData(FALSE);
    CentrarEnMarco(this);
    return TRUE;
}

void CIrADlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_edPagina, m_nPagina);
    DDV_MinMaxInt(pDX, m_edPagina, m_nPagina, kPrimeraPagina, kUltimaPagina);
}

void CIrADlg::OnIrA(int pagina) {
    m_nPagina = pagina;
    UpdateData(FALSE);
    done(IDOK);
}
