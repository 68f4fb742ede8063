#pragma once
// The group administration: the list of groups, "Grupos", and the dialog "Grupo" in which one
// group's name and description are edited.

#include "vars/frmCatalogo.h"

class frmGrupo : public frmElemento {
    Q_OBJECT
public:
    explicit frmGrupo(QWidget* owner = nullptr);

    forms::MultiLineTextBox* txtDescripcion;

    QString Texto() const override { return txtDescripcion->Text(); }
    void PonerTexto(const QString& texto) override { txtDescripcion->SetText(texto); }

protected:
    bool Validar() override;
};

class frmGrupos : public frmCatalogo {
    Q_OBJECT
public:
    explicit frmGrupos(QWidget* owner = nullptr);

    forms::ListBox* const lbGrupos;
    // The key of the next added group, as of the last fill.
    const long& m_nProxGrupo;

    void CargarGrupos(long nGrupo) { Cargar(nGrupo); }

protected:
    std::unique_ptr<frmElemento> CrearDialogo() override;
};
