#include "vars/frmRadidars.h"

#include "vars/dlgPruebaformato.h"
#include "vars/modGeneral.h"

#include "forms/runtime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLargoRadidar = 100;

constexpr DescripcionCatalogo kRadidars = {
    "Radidars",
    "Radidars:",
    "VAR_RADIDAR",
    "var_id_radidar",
    "var_radidar",
    "No se pudo Cargar Radidars",
    "No se pudo agregar Radidar",
    "No se pudo guardar cambios al Radidar",
    "No se pudo borrar el Radidar",
};

}  // namespace

frmRadidar::frmRadidar(QWidget* owner)
    : frmElemento(QStringLiteral("Radidar"), QStringLiteral("Identificador:"), owner),
      txtRadidar(new forms::TextBox(this)),
      Command1(new QPushButton(QStringLiteral("&Probar"), this)) {
    txtRadidar->SetMaxLength(kLargoRadidar);
    Command1->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    m_grid->addWidget(new QLabel(QStringLiteral("Radidar:"), this), 2, 0);
    m_grid->addWidget(txtRadidar, 3, 0);
    m_grid->addLayout(botones, 4, 0);
    m_grid->setRowStretch(5, 1);
    resize(420, 180);
    setTabOrder(txtNombre, txtRadidar);
    setTabOrder(txtRadidar, Command1);
    setTabOrder(Command1, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);
    connect(Command1, &QPushButton::clicked, this, &frmRadidar::Command1_Click);
}

bool frmRadidar::Validar() {
    txtNombre->SetText(Trim(txtNombre->Text()));
    if (txtNombre->Text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Debe Indicar un nombre de formato"), forms::vbInformation);
        forms::SetFocus(txtNombre);
        return false;
    }
    txtRadidar->SetText(Trim(txtRadidar->Text()));
    if (txtRadidar->Text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Debe Indicar un formato"), forms::vbInformation);
        forms::SetFocus(txtRadidar);
        return false;
    }
    return true;
}

void frmRadidar::Command1_Click() {
    dlgPruebaformato prueba(this);
    prueba.tbRadidar->SetText(txtRadidar->Text());
    prueba.Show(this);
    // "Terminar" hands the pattern as tried back; closing the window keeps the one here.
    if (!prueba.m_bCancelo) txtRadidar->SetText(prueba.tbRadidar->Text());
}

frmRadidars::frmRadidars(QWidget* owner)
    : frmCatalogo(kRadidars, owner), lbRadidars(lbLista), m_nProxRadidar(m_nProxClave) {}

std::unique_ptr<frmElemento> frmRadidars::CrearDialogo() {
    return std::make_unique<frmRadidar>(this);
}
