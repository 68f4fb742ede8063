#pragma once
// What the group and the format administration share: a list form over one table whose rows
// are a key, a name and one text, with add, change and delete, and the modal dialog in which
// one row's name and text are edited. The table's columns, the captions and the failure
// messages come from the derived forms.

#include "ado/recordset.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <memory>

class QGridLayout;
class QPushButton;

// The edit dialog: the name box and the text box of the derived dialog; m_bCancelo stays true
// until "Aceptar" is accepted.
class frmElemento : public forms::Form {
    Q_OBJECT
public:
    bool m_bCancelo = true;

    forms::TextBox* txtNombre;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The second box, as the owner fills and reads it.
    virtual QString Texto() const = 0;
    virtual void PonerTexto(const QString& texto) = 0;

protected:
    frmElemento(const QString& titulo, const QString& etiquetaNombre, QWidget* owner);
    void Form_Load() override { m_bCancelo = true; }
    // Checks (and trims) the boxes; false keeps the dialog open.
    virtual bool Validar() = 0;
    // Where the derived dialog puts its text box and buttons: below the name, row 2 on.
    QGridLayout* m_grid;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

struct DescripcionCatalogo {
    const char* pszTitulo;
    const char* pszEtiqueta;
    const char* pszTabla;
    const char* pszClave;
    const char* pszTexto;  // the column of the dialog's second box
    const char* pszErrorCargar;
    const char* pszErrorAgregar;
    const char* pszErrorGuardar;
    const char* pszErrorBorrar;
};

class frmCatalogo : public forms::Form {
    Q_OBJECT
public:
    forms::ListBox* lbLista;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdBorrar;
    QPushButton* cmdCerrar;

protected:
    frmCatalogo(const DescripcionCatalogo& descripcion, QWidget* owner);
    // A fresh edit dialog over this form.
    virtual std::unique_ptr<frmElemento> CrearDialogo() = 0;
    void Form_Load() override { Cargar(-1); }

    // Refills the list in the order the table gives its rows, selecting `nClave` (-1: none)
    // else the first entry, and computes the next key: one more than the largest listed.
    void Cargar(long nClave);
    // The key the next added row takes.
    long m_nProxClave = 1;

private:
    void cmdAgregar_Click();
    void cmdModificar_Click();
    void cmdBorrar_Click();
    QString Columna(const char* psz) const { return QString::fromLatin1(psz); }
    // The selected entry's key, -1 when none is selected.
    long ClaveEscogida() const;
    // The table's record set narrowed to the row of `nClave`.
    ado::Recordset AbrirFila(long nClave);
    // Stores the dialog's name and text into the record set's current (or new) row.
    void Escribir(ado::Recordset& rs, const frmElemento& dialogo) const;

    const DescripcionCatalogo& m_d;
};
