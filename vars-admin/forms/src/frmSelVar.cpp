#include "vars/frmSelVar.h"

#include "vars/listas.h"
#include "vars/modGeneral.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmSelVar::frmSelVar(QWidget* owner)
    : forms::Form(owner),
      cbGrupos(new forms::ComboBox(forms::ComboBox::DropDownList, this)),
      lbVariables(new forms::ListBox(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Variables"));
    SetDefaultButton(cmdAceptar);
    SetCancelButton(cmdCancelar);
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        new QLabel(QStringLiteral("Mostrar únicamente las variables que pertenecen a:"), this), 0,
        0, 1, 2);
    grid->addWidget(cbGrupos, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Variables"), this), 2, 0, 1, 2);
    grid->addWidget(lbVariables, 3, 0, 1, 2);
    grid->addWidget(cmdAceptar, 4, 0);
    grid->addWidget(cmdCancelar, 4, 1);
    resize(340, 380);

    connect(cbGrupos, &forms::ComboBox::Click, this, &frmSelVar::cbGrupos_Click);
    connect(lbVariables, &forms::ListBox::DblClick, this, [this] {
        if (lbVariables->ListIndex() >= 0) cmdAceptar_Click();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSelVar::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmSelVar::cmdCancelar_Click);
}

void frmSelVar::Form_Load() {
    m_bCancelo = true;
    cbGrupos->AddItem(QStringLiteral("TODOS LOS GRUPOS"), kTodosLosGrupos);
    cbGrupos->SetListIndex(0);
    CargarGruposFiltro();
    CargarVariables(-1);
}

void frmSelVar::CargarGruposFiltro() {
    try {
        AgregarGruposAlFiltro(*cbGrupos);
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo Cargar Grupos"));
    }
}

void frmSelVar::CargarVariables(long nPreferida) {
    // Every variable in the order the database gives them: the picker asks for no order.
    cmdAceptar->setEnabled(CargarListaVariables(*lbVariables, *cbGrupos, false, nPreferida));
}

void frmSelVar::cbGrupos_Click() {
    const int i = lbVariables->ListIndex();
    CargarVariables(i >= 0 ? lbVariables->ItemData(i) : -1);
}

void frmSelVar::cmdAceptar_Click() {
    const int i = lbVariables->ListIndex();
    if (i < 0) return;
    m_nVariable = lbVariables->ItemData(i);
    m_strVariable = lbVariables->List(i);
    m_bCancelo = false;
    Hide();
}

void frmSelVar::cmdCancelar_Click() {
    m_bCancelo = true;
    Hide();
}
