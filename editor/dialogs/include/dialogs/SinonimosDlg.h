#pragma once
// "Sinónimos": looks words up in the thesaurus, shows their meanings and synonyms, or the
// nearby headwords of a missing word, and hands back the chosen word in m_strPalabra.

#include "framework/dialog.h"

#include <QStringList>

class CTesauro;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CSinonimosDlg : public framework::CDialog {
public:
    explicit CSinonimosDlg(CTesauro& tesauro, QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnBuscar();
    void OnSignificado();
    void OnSinonimo();
    void OnEleccionHistoria();
    void OnAnterior();
    void OnCambioPalabra();

    QLineEdit* m_edPalabra;
    QComboBox* m_cmbBuscadas;
    QLabel* m_lblBuscadas;
    QListWidget* m_lstSignificados;
    QLabel* m_lblSignificados;
    QListWidget* m_lstSinonimos;
    QPushButton* m_btnAceptar;
    QPushButton* m_btnBuscar;
    QPushButton* m_btnAnterior;
    QPushButton* m_btnCancelar;

    QString m_strPalabra;
    QStringList m_historia;  // newest first

private:
    CTesauro& m_tesauro;
};
