#include "dialogs/SinonimosDlg.h"

#include "framework/interaction.h"
#include "tools/tesauro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace framework;

namespace {

// Item data of the meanings list: the meaning's synonyms, or nothing for an entry of the
// alphabetical list.
constexpr int kRolSinonimos = Qt::UserRole;
constexpr int kRolTieneLista = Qt::UserRole + 1;

}  // namespace

CSinonimosDlg::CSinonimosDlg(CTesauro& tesauro, QWidget* parent)
    : CDialog(parent),
      m_edPalabra(new QLineEdit(this)),
      m_cmbBuscadas(new QComboBox(this)),
      m_lblBuscadas(new QLabel(QStringLiteral("Sinó&nimos para:"), this)),
      m_lstSignificados(new QListWidget(this)),
      m_lblSignificados(new QLabel(QStringLiteral("&Significados:"), this)),
      m_lstSinonimos(new QListWidget(this)),
      m_btnAceptar(new QPushButton(this)),
      m_btnBuscar(new QPushButton(QStringLiteral("Buscar"), this)),
      m_btnAnterior(new QPushButton(QStringLiteral("Anterior"), this)),
      m_btnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      m_tesauro(tesauro) {
    setWindowTitle(QStringLiteral("Sinónimos"));
    m_lstSignificados->setSortingEnabled(true);
    m_lstSinonimos->setSortingEnabled(true);
    m_btnBuscar->setDefault(true);
    m_lblBuscadas->setBuddy(m_cmbBuscadas);
    m_lblSignificados->setBuddy(m_lstSignificados);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_lblBuscadas, 0, 0);
    rejilla->addWidget(m_cmbBuscadas, 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Reemplazar por el sinómimo"), this), 0, 1);
    rejilla->addWidget(m_edPalabra, 1, 1);
    rejilla->addWidget(m_lblSignificados, 2, 0);
    rejilla->addWidget(m_lstSignificados, 3, 0, 4, 1);
    rejilla->addWidget(m_lstSinonimos, 3, 1, 4, 1);
    rejilla->addWidget(m_btnAceptar, 0, 2);
    rejilla->addWidget(m_btnBuscar, 1, 2);
    rejilla->addWidget(m_btnAnterior, 2, 2);
    rejilla->addWidget(m_btnCancelar, 3, 2);
    connect(m_edPalabra, &QLineEdit::textChanged, this, [this] { OnCambioPalabra(); });
    connect(m_btnBuscar, &QPushButton::clicked, this, [this] { OnBuscar(); });
    connect(m_btnAnterior, &QPushButton::clicked, this, [this] { OnAnterior(); });
    connect(m_btnAceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_cmbBuscadas, &QComboBox::activated, this, [this] { OnEleccionHistoria(); });
    connect(m_lstSignificados, &QListWidget::currentRowChanged, this, [this] { OnSignificado(); });
    connect(m_lstSinonimos, &QListWidget::currentRowChanged, this, [this] { OnSinonimo(); });
    for (QListWidget* lista : {m_lstSignificados, m_lstSinonimos}) {
        connect(lista, &QListWidget::itemDoubleClicked, this, [this] { OnBuscar(); });
    }
}

BOOL CSinonimosDlg::OnInitDialog() {
    for (QPushButton* b : {m_btnAceptar, m_btnBuscar, m_btnAnterior}) b->setEnabled(false);
    m_edPalabra->setText(m_strPalabra);
    if (m_strPalabra.isEmpty()) {
        m_btnAceptar->setText(QStringLiteral("&Insertar"));
        OnCambioPalabra();
        return TRUE;
    }
    m_btnAceptar->setText(QStringLiteral("&Reemplazar"));
    OnBuscar();
    return TRUE;
}

void CSinonimosDlg::OnCambioPalabra() {
    const bool bHayTexto = !m_edPalabra->text().isEmpty();
    m_btnBuscar->setEnabled(bHayTexto);
    m_btnAceptar->setEnabled(bHayTexto);
}

void CSinonimosDlg::OnBuscar() {
    const QString strTexto = m_edPalabra->text();
    if (strTexto.isEmpty() || !m_tesauro.Buscar(strTexto)) return;
    m_lstSinonimos->clear();
    m_lstSignificados->clear();
    bool bEncontrada = false;
    for (const auto& [clave, lista] : m_tesauro.ObtenerResultados()) {
        auto* item = new QListWidgetItem(clave);
        item->setData(kRolTieneLista, lista != nullptr);
        if (lista) {
            item->setData(kRolSinonimos, *lista);
            bEncontrada = true;
        }
        m_lstSignificados->addItem(item);
    }
    if (bEncontrada) {
        m_lblBuscadas->setText(QStringLiteral("Sinó&nimos para:"));
        m_lblSignificados->setText(QStringLiteral("&Significados:"));
        m_lstSignificados->setCurrentRow(0);
    } else {
        m_lblBuscadas->setText(QStringLiteral("&No se encontró:"));
        m_lblSignificados->setText(QStringLiteral("&Lista alfabética:"));
        m_edPalabra->clear();
        m_edPalabra->setFocus();
    }
    int nIndice = m_cmbBuscadas->findText(strTexto, Qt::MatchExactly);
    if (nIndice < 0) {
        m_cmbBuscadas->addItem(strTexto);
        nIndice = m_cmbBuscadas->count() - 1;
    }
    m_cmbBuscadas->setCurrentIndex(nIndice);
    m_historia.prepend(strTexto);
    m_btnAnterior->setEnabled(m_historia.size() >= 2);
}

void CSinonimosDlg::OnSignificado() {
    QListWidgetItem* item = m_lstSignificados->currentItem();
    if (!item) return;
    m_lstSinonimos->clear();
    if (item->data(kRolTieneLista).toBool())
        m_lstSinonimos->addItems(item->data(kRolSinonimos).toStringList());
    else
        m_lstSinonimos->addItem(item->text());
    m_lstSinonimos->setCurrentRow(0);
    OnSinonimo();
}

void CSinonimosDlg::OnSinonimo() {
    QListWidgetItem* item = m_lstSinonimos->currentItem();
    if (!item) return;
    m_edPalabra->setText(item->text());
    m_edPalabra->selectAll();
    m_edPalabra->setFocus();
}

void CSinonimosDlg::OnEleccionHistoria() {
    m_edPalabra->setText(m_cmbBuscadas->currentText());
    OnBuscar();
}

void CSinonimosDlg::OnAnterior() {
    if (m_historia.size() < 2) return;
    m_historia.removeFirst();
    m_edPalabra->setText(m_historia.takeFirst());
    OnBuscar();
}

void CSinonimosDlg::OnOK() {
    const QString strPalabra = m_edPalabra->text().trimmed();
    if (strPalabra.isEmpty()) return;
    m_strPalabra = strPalabra;
    done(IDOK);
}
