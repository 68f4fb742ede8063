#pragma once
// "Autocompletar": edits the list of abbreviations and the setting that turns replacing them
// while typing on. OK writes both; the views take them when they are next made.

#include "framework/dialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CAutocompletarDlg : public framework::CDialog {
public:
    explicit CAutocompletarDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnCambioClave();
    void OnCambioValor();
    void OnSeleccion();
    void OnAgregar();
    void OnEliminar();

    QLineEdit* m_edValor;
    QLineEdit* m_edClave;
    QPushButton* m_btnEliminar;
    QPushButton* m_btnAgregar;
    QListWidget* m_lstPares;
    QCheckBox* m_chkReemplazar;
    BOOL m_bPendiente = FALSE;
    BOOL m_bSilencio = FALSE;
};
