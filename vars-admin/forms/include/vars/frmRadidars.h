#pragma once
// The format administration: the list of named formats, "Radidars", and the dialog "Radidar"
// in which one format's name and pattern are edited, and the pattern tried on a value.

#include "vars/frmCatalogo.h"

class frmRadidar : public frmElemento {
    Q_OBJECT
public:
    explicit frmRadidar(QWidget* owner = nullptr);

    forms::TextBox* txtRadidar;
    QPushButton* Command1;

    QString Texto() const override { return txtRadidar->Text(); }
    void PonerTexto(const QString& texto) override { txtRadidar->SetText(texto); }

protected:
    bool Validar() override;

private:
    void Command1_Click();
};

class frmRadidars : public frmCatalogo {
    Q_OBJECT
public:
    explicit frmRadidars(QWidget* owner = nullptr);

    forms::ListBox* const lbRadidars;
    // The key of the next added format, as of the last fill.
    const long& m_nProxRadidar;

    void CargarRadidars(long nRadidar) { Cargar(nRadidar); }

protected:
    std::unique_ptr<frmElemento> CrearDialogo() override;
};
