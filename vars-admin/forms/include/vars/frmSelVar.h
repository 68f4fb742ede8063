#pragma once
// The variable picker: the variables of every group or of one, from which the variable editor
// takes the variable whose reference it inserts. The owner reads m_bCancelo, then m_nVariable
// and m_strVariable.

#include "forms/controls.h"
#include "forms/form.h"

class QPushButton;

class frmSelVar : public forms::Form {
    Q_OBJECT
public:
    explicit frmSelVar(QWidget* owner = nullptr);

    bool m_bCancelo = true;
    long m_nVariable = 0;
    QString m_strVariable;

    forms::ComboBox* cbGrupos;
    forms::ListBox* lbVariables;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Refills the variable list for the chosen group, selecting `nPreferida` when listed.
    void CargarVariables(long nPreferida);

protected:
    void Form_Load() override;

private:
    void CargarGruposFiltro();
    void cbGrupos_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};
