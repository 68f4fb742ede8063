#pragma once
// "Opciones": the working folders, backups, the format of new documents, live spelling and the
// two database connections with their logins. Everything takes effect on "Aceptar".

#include "framework/dialog.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class COpcionesDlg : public framework::CDialog {
public:
    explicit COpcionesDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    // When "Trabajar sin conexión" is ticked the connection boxes and their tests are disabled.
    void AplicarSinConexion();
    void OnExaminar(bool documentos);
    // Opens the connection of one group (QNVars or the external data) as a test.
    void OnProbar(bool qnvars);

    // How every open view switches live spelling on or off; the view layer sets it.
    static std::function<void(bool)> s_fnAplicarOrtografia;

    int m_nMinutos = 10;
    QString m_strDirDocs;
    BOOL m_bCopiaSeguridad = FALSE;
    BOOL m_bAutoGuardar = FALSE;
    QString m_strDirPlantillas;
    QString m_strQNVarsCon, m_strQNVarsUsr, m_strQNVarsPwd;
    QString m_strDatosCon, m_strDatosUsr, m_strDatosPwd;
    BOOL m_bGuardarEnRTF = FALSE;
    BOOL m_bSinConexion = TRUE;
    BOOL m_bRevisarOrtografia = FALSE;
    BOOL m_bRecordarDirDocs = FALSE;

    // The controls, by their place in the dialog (tests fill them as a user would).
    QLineEdit *m_edMinutos, *m_edDirDocs, *m_edDirPlantillas;
    QLineEdit *m_edQNVarsCon, *m_edQNVarsUsr, *m_edQNVarsPwd;
    QLineEdit *m_edDatosCon, *m_edDatosUsr, *m_edDatosPwd;
    QCheckBox *m_chkCopiaSeguridad, *m_chkAutoGuardar, *m_chkGuardarEnRTF, *m_chkSinConexion,
        *m_chkRevisarOrtografia, *m_chkRecordarDirDocs;
    QPushButton *m_btnProbarQNVars, *m_btnProbarDatos;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;

private:
    void LeerAjustes();
    void GuardarAjustes();
    bool CarpetaValida(QString& carpeta, const char* mensaje);
};
