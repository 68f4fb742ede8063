#include "sign/dialogs.h"

#include "sign/errors.h"

#include "framework/interaction.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sign {

namespace {

QString shortDate(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

CertificateChoiceDialog::CertificateChoiceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Seleccionar certificado"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Seleccione el certificado con el que desea firmar:")));
    m_list = new QTreeWidget;
    m_list->setHeaderLabels({QStringLiteral("Emitido para"), QStringLiteral("Emitido por"),
                             QStringLiteral("Válido desde"), QStringLiteral("Válido hasta")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox;
    auto* import = buttons->addButton(QStringLiteral("&Importar..."), QDialogButtonBox::ActionRole);
    m_show =
        buttons->addButton(QStringLiteral("&Ver certificado..."), QDialogButtonBox::ActionRole);
    m_ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(import, &QPushButton::clicked, this, &CertificateChoiceDialog::Import);
    connect(m_show, &QPushButton::clicked, this, &CertificateChoiceDialog::ShowSelected);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            &CertificateChoiceDialog::UpdateButtons);
    resize(640, 300);
    Refresh();
}

int CertificateChoiceDialog::selectedRow() const {
    QTreeWidgetItem* item = m_list->currentItem();
    return item && item->isSelected() ? m_list->indexOfTopLevelItem(item) : -1;
}

void CertificateChoiceDialog::selectRow(int row) {
    if (QTreeWidgetItem* item = m_list->topLevelItem(row)) {
        m_list->setCurrentItem(item);
        item->setSelected(true);
    }
}

void CertificateChoiceDialog::Refresh() {
    m_entries = Store::SigningEntries();
    m_list->clear();
    for (const StoreEntry& e : m_entries) {
        const Certificate& c = e.certificate;
        m_list->addTopLevelItem(new QTreeWidgetItem(
            {c.GetInfo(kInfoSubjectSimpleName), c.GetInfo(kInfoIssuerSimpleName),
             shortDate(c.ValidFromDate()), shortDate(c.ValidToDate())}));
    }
    if (!m_entries.empty()) selectRow(0);
    UpdateButtons();
}

void CertificateChoiceDialog::UpdateButtons() {
    const bool chosen = selectedRow() >= 0;
    m_ok->setEnabled(chosen);
    m_show->setEnabled(chosen);
}

void CertificateChoiceDialog::Import() {
    QFileDialog files(
        this, QStringLiteral("Importar certificado"), QString(),
        QStringLiteral("Certificados personales (*.p12 *.pfx);;Todos los archivos (*)"));
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    if (framework::InteractionService::runModal(files) != framework::IDOK) return;
    const QStringList chosen = files.selectedFiles();
    if (!chosen.isEmpty()) ImportFile(chosen.first());
}

void CertificateChoiceDialog::ImportFile(const QString& path) {
    try {
        if (!Store::ImportAsking(path, this)) return;
    } catch (const oleaut::AutomationError& e) {
        framework::MessageBox(
            this, QStringLiteral("No se pudo importar el certificado.\r\r%1").arg(e.description()),
            windowTitle(), framework::MB_OK | framework::MB_ICONEXCLAMATION);
    }
    Refresh();
}

void CertificateChoiceDialog::ShowSelected() {
    const int row = selectedRow();
    if (row >= 0) m_entries[std::size_t(row)].certificate.Display(this);
}

PasswordDialog::PasswordDialog(const QString& prompt, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Contraseña"));
    auto* layout = new QVBoxLayout(this);
    m_prompt = new QLabel(prompt);
    layout->addWidget(m_prompt);
    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PasswordDialog::~PasswordDialog() {
    m_password->clear();
}

QString PasswordDialog::password() const {
    return m_password->text();
}

void PasswordDialog::setPassword(const QString& password) {
    m_password->setText(password);
}

QString PasswordDialog::prompt() const {
    return m_prompt->text();
}

CertificateDialog::CertificateDialog(const Certificate& certificate, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Certificado"));
    auto* layout = new QVBoxLayout(this);
    const CertificateStatus status = certificate.IsValid();
    m_status = new QLabel(status.Result() ? QStringLiteral("Este certificado es válido.")
                                          : QStringLiteral("Este certificado no es válido: %1")
                                                .arg(ErrorMessage(status.Reason())));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_fields = new QTreeWidget;
    m_fields->setHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Valor")});
    m_fields->setRootIsDecorated(false);
    for (const auto& [label, value] : certificate.Fields())
        m_fields->addTopLevelItem(new QTreeWidgetItem({label, value}));
    m_fields->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_fields);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(560, 360);
}

StoreEntry ChooseSigningCertificate(QWidget* owner) {
    // The choice opens even with nothing to choose, so that the user can import a file first.
    CertificateChoiceDialog dialog(owner);
    const bool accepted = framework::InteractionService::runModal(dialog) == framework::IDOK;
    const int row = dialog.selectedRow();
    if (dialog.entries().empty()) Raise(kErrorNoSigningCertificate);
    if (!accepted || row < 0) Raise(kErrorCancelled);
    return dialog.entries()[std::size_t(row)];
}

}  // namespace sign
