#include "dialogs/ConfigurarPaginaDlg.h"

#include "botones.h"
#include "dialogs/DialogosEdicion.h"

#include "framework/interaction.h"
#include "framework/resources.h"
#include "tools/medidas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr int kPrimeraPaginaMinima = 1;
constexpr int kPrimeraPaginaMaxima = 10000;

// The paper sizes offered, with the system's paper code; the names are in the string table.
struct Papel {
    UINT nCadena;
    int nCodigo;
};
constexpr Papel kPapeles[] = {
    {500, 1}, {501, 5}, {503, 7}, {505, 9}, {506, 11}, {508, 13},
};

}  // namespace

CConfigurarPaginaDlg::CConfigurarPaginaDlg(QWidget* parent)
    : CDialog(parent),
      m_edtDerecho(new QLineEdit(this)),
      m_edtEncabezado(new QLineEdit(this)),
      m_edtInferior(new QLineEdit(this)),
      m_edtIzquierdo(new QLineEdit(this)),
      m_edtPie(new QLineEdit(this)),
      m_edtSuperior(new QLineEdit(this)),
      m_edtPrimeraPagina(new QLineEdit(this)),
      m_cboPapel(new QComboBox(this)),
      m_optVertical(new QRadioButton(QStringLiteral("&Vertical"), this)),
      m_optHorizontal(new QRadioButton(QStringLiteral("Horizontal"), this)) {
    setWindowTitle(QStringLiteral("Configurar página"));
    auto* margenes = new QGroupBox(QStringLiteral("Márgenes"), this);
    auto* forma = new QFormLayout(margenes);
    forma->addRow(QStringLiteral("&Superior:"), m_edtSuperior);
    forma->addRow(QStringLiteral("&Inferior:"), m_edtInferior);
    forma->addRow(QStringLiteral("I&zquierdo:"), m_edtIzquierdo);
    forma->addRow(QStringLiteral("Derec&ho:"), m_edtDerecho);
    forma->addRow(QStringLiteral("Encabezado:"), m_edtEncabezado);
    forma->addRow(QStringLiteral("Pie de pá&gina:"), m_edtPie);
    auto* papel = new QGroupBox(QStringLiteral("Tamaño del Papel"), this);
    auto* formaPapel = new QVBoxLayout(papel);
    formaPapel->addWidget(m_cboPapel);
    auto* orientacion = new QHBoxLayout;
    orientacion->addWidget(m_optVertical);
    orientacion->addWidget(m_optHorizontal);
    formaPapel->addLayout(orientacion);
    auto* numeracion = new QFormLayout;
    numeracion->addRow(QStringLiteral("Iniciar la numeración de las páginas en:"),
                       m_edtPrimeraPagina);
    auto* botones = BotonesDialogo(this);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(margenes);
    columna->addWidget(papel);
    columna->addLayout(numeracion);
    columna->addWidget(botones);
}

void CConfigurarPaginaDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_edtDerecho, m_strDerecho);
    DDX_Text(pDX, m_edtEncabezado, m_strEncabezado);
    DDX_Text(pDX, m_edtInferior, m_strInferior);
    DDX_Text(pDX, m_edtIzquierdo, m_strIzquierdo);
    DDX_Text(pDX, m_edtPie, m_strPie);
    DDX_Text(pDX, m_edtSuperior, m_strSuperior);
    DDX_Text(pDX, m_edtPrimeraPagina, m_nPrimeraPagina);
    DDV_MinMaxInt(pDX, m_edtPrimeraPagina, m_nPrimeraPagina, kPrimeraPaginaMinima,
                  kPrimeraPaginaMaxima);
}

BOOL CConfigurarPaginaDlg::OnInitDialog() {
    m_strIzquierdo = TwipsATexto(m_nIzquierdo);
    m_strDerecho = TwipsATexto(m_nDerecho);
    m_strSuperior = TwipsATexto(m_nSuperior);
    m_strInferior = TwipsATexto(m_nInferior);
    m_strEncabezado = TwipsATexto(m_nEncabezado);
    m_strPie = TwipsATexto(m_nPie);
    CDialog::OnInitDialog();
    CentrarEnMarco(this);
    m_cboPapel->clear();
    for (const Papel& p : kPapeles)
        if (HasString(p.nCadena)) m_cboPapel->addItem(LoadString(p.nCadena), p.nCodigo);
    m_cboPapel->setCurrentIndex(m_cboPapel->findData(m_nPapel));
    m_optVertical->setChecked(m_nOrientacion == 1);
    m_optHorizontal->setChecked(m_nOrientacion == 2);
    return TRUE;
}

void CConfigurarPaginaDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nIzquierdo = TextoATwips(m_strIzquierdo);
    m_nDerecho = TextoATwips(m_strDerecho);
    m_nSuperior = TextoATwips(m_strSuperior);
    m_nInferior = TextoATwips(m_strInferior);
    m_nEncabezado = TextoATwips(m_strEncabezado);
    m_nPie = TextoATwips(m_strPie);
    if (m_optVertical->isChecked()) m_nOrientacion = 1;
    if (m_optHorizontal->isChecked()) m_nOrientacion = 2;
    if (m_cboPapel->currentIndex() >= 0) m_nPapel = m_cboPapel->currentData().toInt();
    done(IDOK);
}
