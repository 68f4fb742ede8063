#pragma once
// The list of a document's digital signatures: each signer with its signing time, a seal when
// the signer's certificate is valid and an open padlock when it is not; "Certificado..." shows
// the selected signer's certificate.

#include "base/windows_types.h"
#include "framework/dialog.h"

#include <QPixmap>
#include <QString>

#include <vector>

class QTreeWidget;

// A failure of the signature component, as the signature messages report it.
struct CFallaFirma {
    enum Tipo {
        kErrorCom,     // an automation error with its code and description
        kErrorNumero,  // a failure reported as a bare number
        kOtra,         // anything else
    };
    Tipo m_nTipo = kOtra;
    HRESULT m_nCodigo = 0;
    // "[0x%08X] %s", "Error [0x%08X]: CAPICOM" or string 230 "Error Desconocido".
    QString m_strDetalle;

    // The failure being handled; call it only inside a catch block.
    static CFallaFirma Actual();
};

// Resource numbers of the dialog.
enum : UINT {
    IDD_FIRMAS = 151,
    IDC_LISTA_FIRMAS = 1106,
    IDC_CERTIFICADO = 1107,
};

class CFirmasDlg : public framework::CDialog {
    Q_OBJECT
public:
    explicit CFirmasDlg(QWidget* parent = nullptr);

    // Runs the dialog unless filling the list failed: then it has already closed, as with OK.
    int DoModal() override;
    BOOL OnInitDialog() override;
    // "Certificado..." and a double click on a row: the certificate of the row of the
    // selection mark; nothing without a mark.
    void OnCertificado();

    QTreeWidget* m_lstFirmas;
    // The document whose signatures are listed: its signature text and its text.
    QString m_strFirma;
    QString m_strTexto;
    // TRUE until a signer's certificate is not valid or the list could not be filled.
    BOOL m_bTodasValidas = TRUE;
    // Picture 0 a seal (certificate valid), picture 1 an open padlock (not valid).
    std::vector<QPixmap> m_imagenes;

private:
    BOOL LlenarLista();
    void MostrarFalla(const QString& strDetalle);
    BOOL m_bCerrado = FALSE;
};
