#pragma once
// "Campo": what a template author inserts. Categories on the left (a conditional section, the
// date and time fields, the prompt field, the QNVars variables, all of them or by group), their
// fields on the right with a description below, and the two options of the field's text. The
// QNVars lists are read through the document's connection; offline there are none.
// On IDOK the caller reads m_nCategoria, m_nCampo, m_strNombre and m_strOpciones.

#include "framework/dialog.h"

class CConexiones;
class QCheckBox;
class QLabel;
class QListWidget;

namespace oleaut {
class AutomationError;
}

class CCampoDlg : public framework::CDialog {
public:
    // Category numbers; a QNVars group n is kCategoriaQNVars + n.
    static constexpr int kCategoriaSeleccion = 1;
    static constexpr int kCategoriaFechaHora = 2;
    static constexpr int kCategoriaFormulario = 3;
    static constexpr int kCategoriaQNVars = 1000;
    static constexpr int kCampoCondicional = 1;

    // The connections are the document's; they are not owned and must outlive the dialog.
    explicit CCampoDlg(const CConexiones* pDocumento, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeCategorias();
    void OnSelchangeCampos();

    QLabel* m_wndDescripcion;           // 1028
    QListWidget* m_lstCampos;           // 1026
    QListWidget* m_lstCategorias;       // 1025
    QCheckBox* m_chkIgnorarPrimeraVez;  // 1041
    QCheckBox* m_chkTextoSensible;      // 1084
    BOOL m_bIgnorarPrimeraVez = FALSE;
    BOOL m_bTextoSensible = FALSE;
    const CConexiones* m_pDocumento;

    int m_nCategoria = 0;
    int m_nCampo = 0;
    QString m_strNombre;
    QString m_strOpciones;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;

private:
    void CargarGrupos();
    void LlenarFechaHora();
    void LlenarFormulario();
    void LlenarVariables(int nGrupo);
    void AgregarCampo(int nNumero, const QString& strTexto, const QString& strDescripcion);
    void VaciarCampos();
    void AgregarCategoria(int nNumero, const QString& strTexto);
    // The QNVars connection's three texts; false when the editor works offline.
    bool ConexionVars(QString& strConexion, QString& strUsuario, QString& strClave) const;
    void MostrarErrorBase(const oleaut::AutomationError& error);
};
