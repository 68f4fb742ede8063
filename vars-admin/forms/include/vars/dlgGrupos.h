#pragma once
// The print dialog, "Impresión de Variables": "TODOS LOS GRUPOS" or one group, and the printed
// list of those variables in the report's preview window.

#include "forms/controls.h"
#include "forms/form.h"

class QPushButton;

class dlgGrupos : public forms::Form {
    Q_OBJECT
public:
    explicit dlgGrupos(QWidget* owner = nullptr);

    forms::ListBox* lbGrupos;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void Form_Load() override;

private:
    void OKButton_Click();
};
