#include "dialogs/AutocompletarDlg.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "tools/autocompletar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace framework;

namespace {

const QString kSeccion = QStringLiteral("Configuración");
const QString kAutocorregir = QStringLiteral("Autocorregir");
constexpr UINT IDS_FALLO_GUARDADO = 232;
constexpr UINT IDS_TRAS_REINICIAR = 233;

QString Clave(const QString& item) {
    return item.left(item.indexOf(u'\t'));
}

}  // namespace

CAutocompletarDlg::CAutocompletarDlg(QWidget* parent)
    : CDialog(parent),
      m_edValor(new QLineEdit(this)),
      m_edClave(new QLineEdit(this)),
      m_btnEliminar(new QPushButton(QStringLiteral("&Eliminar"), this)),
      m_btnAgregar(new QPushButton(QStringLiteral("&Agregar"), this)),
      m_lstPares(new QListWidget(this)),
      m_chkReemplazar(
          new QCheckBox(QStringLiteral("&Reemplazar texto mientras se escribe"), this)) {
    setWindowTitle(QStringLiteral("Autocompletar"));
    m_lstPares->setSortingEnabled(true);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* rejilla = new QGridLayout(this);
    auto* lblClave = new QLabel(QStringLiteral("Co&mpletar:"), this);
    auto* lblValor = new QLabel(QStringLiteral("&Con:"), this);
    lblClave->setBuddy(m_edClave);
    lblValor->setBuddy(m_edValor);
    rejilla->addWidget(m_chkReemplazar, 0, 0, 1, 2);
    rejilla->addWidget(lblClave, 1, 0);
    rejilla->addWidget(lblValor, 1, 1);
    rejilla->addWidget(m_edClave, 2, 0);
    rejilla->addWidget(m_edValor, 2, 1);
    rejilla->addWidget(m_lstPares, 3, 0, 3, 2);
    rejilla->addWidget(aceptar, 0, 2);
    rejilla->addWidget(cancelar, 1, 2);
    rejilla->addWidget(m_btnAgregar, 3, 2);
    rejilla->addWidget(m_btnEliminar, 4, 2);
    connect(m_edClave, &QLineEdit::textChanged, this, [this] { OnCambioClave(); });
    connect(m_edValor, &QLineEdit::textChanged, this, [this] { OnCambioValor(); });
    connect(m_lstPares, &QListWidget::itemClicked, this, [this] { OnSeleccion(); });
    connect(m_btnAgregar, &QPushButton::clicked, this, [this] { OnAgregar(); });
    connect(m_btnEliminar, &QPushButton::clicked, this, [this] { OnEliminar(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL CAutocompletarDlg::OnInitDialog() {
    m_btnAgregar->setEnabled(false);
    m_btnEliminar->setEnabled(false);
    const QString valor = CAjustes::LeerTexto(kSeccion, kAutocorregir, QStringLiteral("No"));
    m_chkReemplazar->setChecked(valor.compare(QStringLiteral("no"), Qt::CaseInsensitive) != 0);
    m_lstPares->clear();
    for (const CParAutocompletar& par : LeerAutocompletar(CCarpetas::RutaAutocompletar()))
        m_lstPares->addItem(par.strClave + u'\t' + par.strValor);
    m_edClave->setFocus();
    m_bPendiente = FALSE;
    return TRUE;
}

void CAutocompletarDlg::OnCambioClave() {
    if (m_bSilencio) return;
    m_bPendiente = TRUE;
    m_lstPares->clearSelection();
    const QString clave = m_edClave->text();
    for (int i = 0; i < m_lstPares->count() && !clave.isEmpty(); ++i) {
        if (m_lstPares->item(i)->text().startsWith(clave, Qt::CaseInsensitive)) {
            m_lstPares->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            break;
        }
    }
    m_btnAgregar->setText(QStringLiteral("&Agregar"));
    m_btnEliminar->setEnabled(false);
    OnCambioValor();
}

void CAutocompletarDlg::OnCambioValor() {
    if (m_bSilencio) return;
    const QString clave = SinBlancosIniciales(m_edClave->text());
    const QString valor = SinBlancosIniciales(m_edValor->text());
    m_btnAgregar->setEnabled(!clave.isEmpty() && !clave.contains(u' ') && !valor.isEmpty());
    m_bPendiente = TRUE;
}

void CAutocompletarDlg::OnSeleccion() {
    QListWidgetItem* item = m_lstPares->currentItem();
    if (!item) return;
    m_bSilencio = TRUE;
    const QString texto = item->text();
    m_edClave->setText(Clave(texto));
    m_edClave->setFocus();
    m_edClave->selectAll();
    m_edValor->setText(texto.mid(texto.indexOf(u'\t') + 1));
    m_btnAgregar->setText(QStringLiteral("&Reemplazar"));
    m_btnAgregar->setEnabled(false);
    m_btnEliminar->setEnabled(true);
    m_bSilencio = FALSE;
    m_bPendiente = FALSE;
}

void CAutocompletarDlg::OnAgregar() {
    const QString clave = SinBlancosIniciales(m_edClave->text());
    const QString valor = SinBlancosIniciales(m_edValor->text());
    const QList<QListWidgetItem*> elegidos = m_lstPares->selectedItems();
    for (QListWidgetItem* item : elegidos) delete m_lstPares->takeItem(m_lstPares->row(item));
    for (int i = 0; i < m_lstPares->count(); ++i) {
        if (Clave(m_lstPares->item(i)->text()) == clave) {
            delete m_lstPares->takeItem(i);
            break;
        }
    }
    auto* nuevo = new QListWidgetItem(clave + u'\t' + valor);
    m_lstPares->addItem(nuevo);
    m_lstPares->setCurrentItem(nuevo);
    m_bSilencio = TRUE;
    m_edClave->clear();
    m_edValor->clear();
    m_bSilencio = FALSE;
    m_edClave->setFocus();
    m_bPendiente = FALSE;
}

void CAutocompletarDlg::OnEliminar() {
    QListWidgetItem* item = m_lstPares->currentItem();
    if (!item) return;
    const QString texto = item->text();
    delete m_lstPares->takeItem(m_lstPares->row(item));
    m_bSilencio = TRUE;
    m_edClave->setText(Clave(texto));
    m_edValor->setText(texto.mid(texto.indexOf(u'\t') + 1));
    m_bSilencio = FALSE;
    m_edClave->selectAll();
    m_edClave->setFocus();
    m_btnEliminar->setEnabled(false);
    m_bPendiente = FALSE;
}

void CAutocompletarDlg::OnOK() {
    const bool bReemplazar = m_chkReemplazar->isChecked();
    if (m_bPendiente) OnAgregar();
    CAjustes::EscribirTexto(kSeccion, kAutocorregir,
                            bReemplazar ? QStringLiteral("Sí") : QStringLiteral("No"));
    QStringList lineas;
    for (int i = 0; i < m_lstPares->count(); ++i) lineas << m_lstPares->item(i)->text();
    const EResultadoAutocompletar resultado =
        EscribirAutocompletar(CCarpetas::RutaAutocompletar(true), lineas);
    if (resultado != EResultadoAutocompletar::Guardado) {
        AfxMessageBox(LoadString(IDS_FALLO_GUARDADO), MB_OK | MB_ICONSTOP);
        if (resultado == EResultadoAutocompletar::NoCreado) return;
    }
    AfxMessageBox(LoadString(IDS_TRAS_REINICIAR), MB_OK | MB_ICONINFORMATION);
    done(IDOK);
}
