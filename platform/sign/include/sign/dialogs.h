#pragma once
// The component's windows: the certificate choice, the password of a PKCS #12 file and a
// certificate's fields. Each runs through the interaction service.

#include "sign/certificate.h"
#include "sign/store.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QTreeWidget;
class QLabel;
class QPushButton;

namespace sign {

// Lists the store's certificates that can sign (subject, issuer, validity); "Importar..." adds a
// ".p12" or ".pfx" file to the store, "Ver certificado..." shows the selected one.
class CertificateChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit CertificateChoiceDialog(QWidget* parent = nullptr);

    const std::vector<StoreEntry>& entries() const { return m_entries; }
    QTreeWidget* list() const { return m_list; }
    // The row chosen, -1 for none.
    int selectedRow() const;
    void selectRow(int row);
    // Runs the file choice and the import, then lists the store again.
    void Import();
    // Imports one file (asking its password) and lists the store again.
    void ImportFile(const QString& path);
    void Refresh();

private:
    void ShowSelected();
    void UpdateButtons();

    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_show;
    std::vector<StoreEntry> m_entries;
};

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    // `prompt` names what the password is for.
    explicit PasswordDialog(const QString& prompt, QWidget* parent = nullptr);
    ~PasswordDialog() override;
    QString password() const;
    void setPassword(const QString& password);
    QString prompt() const;

private:
    QLabel* m_prompt;
    QLineEdit* m_password;
};

class CertificateDialog : public QDialog {
    Q_OBJECT
public:
    explicit CertificateDialog(const Certificate& certificate, QWidget* parent = nullptr);
    QTreeWidget* fields() const { return m_fields; }
    QLabel* status() const { return m_status; }

private:
    QTreeWidget* m_fields;
    QLabel* m_status;
};

// Asks the user to choose a signing certificate. Raises kErrorNoSigningCertificate when the store
// has none, kErrorCancelled when the user cancels.
StoreEntry ChooseSigningCertificate(QWidget* owner = nullptr);

}  // namespace sign
