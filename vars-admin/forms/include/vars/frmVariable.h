#pragma once
// The variable editor, "Datos de Variable": one variable's name, kind, the kind's texts, the
// multiple-values flag, the remark, the format name and, on its second tab, the groups it
// belongs to. The owner sets m_nVariable (-1 for a new variable), shows it, then reads
// m_bCancelo and m_nVariable.

#include "forms/controls.h"
#include "forms/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmVariable : public forms::Form {
    Q_OBJECT
public:
    explicit frmVariable(QWidget* owner = nullptr);

    bool m_bCancelo = true;
    long m_nVariable = -1;
    short m_nTipo = 0;

    forms::TextBox* txtNombre;
    QTabWidget* tabDatos;
    forms::OptionButtons* optTipo;
    QLabel* lblDato1;
    forms::MultiLineTextBox* txtDato1;
    forms::ListBox* lbValoresDelSistema;
    QLabel* lblDato2;
    forms::TextBox* txtDato2;
    QCheckBox* chkMultiple;
    forms::ComboBox* cbRadidar;
    forms::MultiLineTextBox* txtObservacion;
    QPushButton* cmdInsertar;
    QPushButton* cmdEjecucion;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The "Grupos" tab.
    forms::ListBox* lbGruposSel;
    forms::ListBox* lbGruposDisp;
    QPushButton* cmdAgregar;
    QPushButton* cmdQuitar;

    // Fills the two membership lists: every group available, then this variable's moved across.
    void CargarGrupos();
    // Moves the group with key `nGrupo` into the selected list, or back out of it.
    void AgregarGrupo(long nGrupo);
    void QuitarGrupo(long nGrupo);

protected:
    void Form_Load() override;

private:
    QWidget* CrearPaginaDatos();
    QWidget* CrearPaginaGrupos();
    void optTipo_Click(int nIndice);
    bool LeerVariable();
    void CargarFormatos();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    bool Validar();
    void GuardarVariable();
    void cmdInsertar_Click();
    void cmdEjecucion_Click();
    void MoverGrupo(forms::ListBox& origen, forms::ListBox& destino, long nGrupo);
    void HabilitarBotonesGrupos();
};
