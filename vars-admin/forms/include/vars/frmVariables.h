#pragma once
// The administrator's list of variables, "Variables": the variables of one group or of all,
// from which variables are added and changed through the variable editor, and deleted.

#include "forms/controls.h"
#include "forms/form.h"

class QPushButton;

class frmVariables : public forms::Form {
    Q_OBJECT
public:
    explicit frmVariables(QWidget* owner = nullptr);

    forms::ComboBox* cbGrupos;
    forms::ListBox* lbVariables;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdBorrar;
    QPushButton* cmdCerrar;

    // Refills the list for the chosen filter, selecting `nPreferida` (-1: none) when listed,
    // else the first entry.
    void CargarVariables(long nPreferida);

protected:
    void Form_Load() override;

private:
    void cbGrupos_Click();
    void cmdModificar_Click();
    void cmdBorrar_Click();
    // Opens the variable editor on `nVariable` (-1: a new one) and refills after a save.
    void Editar(long nVariable);
};
