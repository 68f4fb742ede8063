#include "dialogs/ParrafoDlg.h"

#include "botones.h"
#include "dialogs/DialogosEdicion.h"

#include "framework/interaction.h"
#include "tools/medidas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace framework;

namespace {

struct Interlineado {
    const char* texto;
    int nTwips;  // -1: the value typed
};
const Interlineado kInterlineados[] = {
    {"Simple", 0},
    {"1,5 líneas", 391},
    {"Doble", 481},
    {"Específico", -1},
};

const char* const kAlineaciones[] = {"Izquieda", "Centrada", "Derecha", "Justificada"};

QLineEdit* Longitud(QWidget* parent, const char* nombre) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(nombre));
    return edit;
}

}  // namespace

CParrafoDlg::CParrafoDlg(QWidget* parent)
    : CDialog(parent),
      m_edtAnterior(Longitud(this, "Anterior")),
      m_edtDerecha(Longitud(this, "Derecha")),
      m_edtIzquierda(Longitud(this, "Izquierda")),
      m_chkConservar(new QCheckBox(QStringLiteral("Conservar con el siguiente"), this)),
      m_edtPosterior(Longitud(this, "Posterior")),
      m_edtPrimeraLinea(Longitud(this, "PrimeraLinea")),
      m_cboAlineacion(new QComboBox(this)),
      m_chkViudas(new QCheckBox(QStringLiteral("Control de viudas y huérfanas"), this)),
      m_edtLinea(Longitud(this, "Linea")),
      m_cboInterlineado(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Párrafo"));
    for (const char* a : kAlineaciones) m_cboAlineacion->addItem(QString::fromUtf8(a));

    auto* general = new QFormLayout;
    general->addRow(QStringLiteral("&Alineación:"), m_cboAlineacion);
    auto* sangria = new QGroupBox(QStringLiteral("Sangría"), this);
    auto* formaSangria = new QFormLayout(sangria);
    formaSangria->addRow(QStringLiteral("&Izquierda:"), m_edtIzquierda);
    formaSangria->addRow(QStringLiteral("&Derecha:"), m_edtDerecha);
    formaSangria->addRow(QStringLiteral("Primer Línea:"), m_edtPrimeraLinea);
    auto* espaciado = new QGroupBox(QStringLiteral("Espaciado"), this);
    auto* rejilla = new QGridLayout(espaciado);
    const auto etiqueta = [espaciado](const QString& texto, QWidget* control) {
        auto* pEtiqueta = new QLabel(texto, espaciado);
        pEtiqueta->setBuddy(control);
        return pEtiqueta;
    };
    rejilla->addWidget(etiqueta(QStringLiteral("Ante&rior:"), m_edtAnterior), 0, 0);
    rejilla->addWidget(m_edtAnterior, 0, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Interlineado"), m_cboInterlineado), 0, 2);
    rejilla->addWidget(m_cboInterlineado, 0, 3);
    rejilla->addWidget(etiqueta(QStringLiteral("P&osterior:"), m_edtPosterior), 1, 0);
    rejilla->addWidget(m_edtPosterior, 1, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Linea :"), m_edtLinea), 1, 2);
    rejilla->addWidget(m_edtLinea, 1, 3);
    auto* botones = BotonesDialogo(this);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(general);
    columna->addWidget(sangria);
    columna->addWidget(espaciado);
    columna->addWidget(m_chkViudas);
    columna->addWidget(m_chkConservar);
    columna->addWidget(botones);

    connect(m_cboInterlineado, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { OnInterlineado(i); });
    connect(m_edtLinea, &QLineEdit::textEdited, this, [this] { OnLineaCambio(); });
}

void CParrafoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_edtAnterior, m_strAnterior);
    DDX_Text(pDX, m_edtDerecha, m_strDerecha);
    DDX_Text(pDX, m_edtIzquierda, m_strIzquierda);
    DDX_Text(pDX, m_edtPosterior, m_strPosterior);
    DDX_Text(pDX, m_edtPrimeraLinea, m_strPrimeraLinea);
    DDX_Text(pDX, m_edtLinea, m_strLinea);
    if (pDX->m_bSaveAndValidate) {
        m_bConservarConSiguiente = m_chkConservar->isChecked();
        m_nAlineacion = m_cboAlineacion->currentIndex();
        m_bViudasHuerfanas = m_chkViudas->isChecked();
        m_nInterlineado = m_cboInterlineado->currentIndex();
    } else {
        m_chkConservar->setChecked(m_bConservarConSiguiente);
        m_cboAlineacion->setCurrentIndex(m_nAlineacion);
        m_chkViudas->setChecked(m_bViudasHuerfanas);
    }
}

BOOL CParrafoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CentrarEnMarco(this);
    m_cboInterlineado->clear();
    for (const Interlineado& i : kInterlineados)
        m_cboInterlineado->addItem(QString::fromUtf8(i.texto), i.nTwips);
    if (m_nInterlineado == kInterlineado15 || m_nInterlineado == kInterlineadoDoble)
        m_edtLinea->setText(TwipsATexto(kInterlineados[m_nInterlineado].nTwips));
    SeleccionarInterlineado();
    return TRUE;
}

// Every value but those of the first three items is a specific line spacing.
void CParrafoDlg::SeleccionarInterlineado() {
    const int nTwips = TextoATwips(m_edtLinea->text());
    for (int i = 0; i < m_cboInterlineado->count(); ++i) {
        const int nDato = m_cboInterlineado->itemData(i).toInt();
        if (nDato == nTwips || nDato == -1) {
            m_cboInterlineado->setCurrentIndex(i);
            return;
        }
    }
}

void CParrafoDlg::OnInterlineado(int nIndice) {
    const int nDato = m_cboInterlineado->itemData(nIndice).toInt();
    if (nDato >= 0) m_edtLinea->setText(TwipsATexto(nDato));
}

void CParrafoDlg::OnLineaCambio() {
    SeleccionarInterlineado();
}

void CParrafoDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    done(IDOK);
}
