#include "vars/dlgGrupos.h"

#include "vars/drVariables.h"
#include "vars/listas.h"
#include "vars/modGeneral.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

dlgGrupos::dlgGrupos(QWidget* owner)
    : forms::Form(owner),
      lbGrupos(new forms::ListBox(this)),
      OKButton(new QPushButton(QStringLiteral("Imprimir"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Impresión de Variables"));
    SetDefaultButton(OKButton);
    SetCancelButton(CancelButton);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Que grupo desea imprimir?"), this), 0, 0);
    grid->addWidget(lbGrupos, 1, 0, 3, 1);
    grid->addWidget(OKButton, 1, 1);
    grid->addWidget(CancelButton, 2, 1);
    grid->setRowStretch(3, 1);
    resize(420, 300);
    connect(OKButton, &QPushButton::clicked, this, &dlgGrupos::OKButton_Click);
    connect(lbGrupos, &forms::ListBox::DblClick, OKButton, &QPushButton::click);
    connect(CancelButton, &QPushButton::clicked, this, &forms::Form::Hide);
}

void dlgGrupos::Form_Load() {
    lbGrupos->AddItem(QStringLiteral("TODOS LOS GRUPOS"), kTodosLosGrupos);
    lbGrupos->SetListIndex(0);
    try {
        LeerGruposPorNombre(
            [this](const QString& nombre, long nGrupo) { lbGrupos->AddItem(nombre, nGrupo); });
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo Cargar Grupos"));
    }
}

void dlgGrupos::OKButton_Click() {
    const int i = lbGrupos->ListIndex();
    if (i < 0) return;
    const auto nGrupo = static_cast<short>(lbGrupos->ItemData(i));
    try {
        if (nGrupo == kTodosLosGrupos) {
            drVariables informe;
            informe.Cargar();
            informe.Show(this);
        } else {
            drVariablesXGrupo informe;
            informe.Cargar(nGrupo);
            informe.Show(this);
        }
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo preparar el listado de variables"));
        return;
    }
    Hide();
}
