#include "vars/frmVariables.h"

#include "vars/frmVariable.h"
#include "vars/listas.h"
#include "vars/modGeneral.h"

#include "data/devars.h"
#include "forms/runtime.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmVariables::frmVariables(QWidget* owner)
    : forms::Form(owner),
      cbGrupos(new forms::ComboBox(forms::ComboBox::DropDownList, this)),
      lbVariables(new forms::ListBox(this)),
      cmdAgregar(new QPushButton(QStringLiteral("&Agregar..."), this)),
      cmdModificar(new QPushButton(QStringLiteral("&Modificar..."), this)),
      cmdBorrar(new QPushButton(QStringLiteral("&Borrar..."), this)),
      cmdCerrar(new QPushButton(QStringLiteral("Cerrar"), this)) {
    setWindowTitle(QStringLiteral("Variables"));
    cmdAgregar->setToolTip(QStringLiteral("Agrega una nueva variable"));
    cmdModificar->setToolTip(QStringLiteral("Modifica una variable existente"));
    cmdBorrar->setToolTip(QStringLiteral("Borra una variable"));
    SetDefaultButton(cmdCerrar);
    SetCancelButton(cmdCerrar);
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        new QLabel(QStringLiteral("Mostrar únicamente las variables que pertenecen a:"), this), 0,
        0);
    grid->addWidget(cbGrupos, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Variables"), this), 2, 0);
    grid->addWidget(lbVariables, 3, 0);
    grid->addLayout(ColumnaDeBotones({cmdAgregar, cmdModificar, cmdBorrar}, cmdCerrar), 3, 1);
    grid->setRowStretch(3, 1);
    resize(460, 440);

    connect(cbGrupos, &forms::ComboBox::Click, this, &frmVariables::cbGrupos_Click);
    connect(lbVariables, &forms::ListBox::DblClick, this, &frmVariables::cmdModificar_Click);
    connect(cmdAgregar, &QPushButton::clicked, this, [this] { Editar(-1); });
    connect(cmdModificar, &QPushButton::clicked, this, &frmVariables::cmdModificar_Click);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmVariables::cmdBorrar_Click);
    connect(cmdCerrar, &QPushButton::clicked, this, &forms::Form::Hide);
}

void frmVariables::Form_Load() {
    cbGrupos->AddItem(QStringLiteral("TODOS LOS GRUPOS"), kTodosLosGrupos);
    cbGrupos->SetListIndex(0);
    try {
        AgregarGruposAlFiltro(*cbGrupos);
    } catch (...) {
        forms::MsgBox(QStringLiteral("No se pudo cargar todos los datos"));
    }
    CargarVariables(-1);
}

void frmVariables::CargarVariables(long nPreferida) {
    const bool bSeleccion = CargarListaVariables(*lbVariables, *cbGrupos, true, nPreferida);
    cmdModificar->setEnabled(bSeleccion);
    cmdBorrar->setEnabled(bSeleccion);
}

void frmVariables::cbGrupos_Click() {
    const int i = lbVariables->ListIndex();
    CargarVariables(i >= 0 ? lbVariables->ItemData(i) : -1);
}

void frmVariables::Editar(long nVariable) {
    frmVariable editor(this);
    editor.m_nVariable = nVariable;
    editor.Show(this);
    if (!editor.m_bCancelo) CargarVariables(editor.m_nVariable);
}

void frmVariables::cmdModificar_Click() {
    // A double click on an empty list has nothing to change.
    const int i = lbVariables->ListIndex();
    if (i >= 0) Editar(lbVariables->ItemData(i));
}

void frmVariables::cmdBorrar_Click() {
    const int i = lbVariables->ListIndex();
    if (i < 0) return;
    const long nVariable = lbVariables->ItemData(i);
    ado::Recordset rs;
    try {
        rs = deVars().Open(QStringLiteral("VAR_VARIABLE"));
        rs.SetFilter(QStringLiteral("var_variable = %1").arg(nVariable));
        const bool bExiste = !rs.adoEOF();
        rs.Close();
        if (bExiste && forms::MsgBox(QStringLiteral("¿Está seguro?"),
                                     forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
            BorrarVariable(deVars(), nVariable);
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo borrar la variable"));
        CerrarSiAbierto(rs);
        return;
    }
    CargarVariables(-1);
}
