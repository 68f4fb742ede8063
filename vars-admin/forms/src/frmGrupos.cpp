#include "vars/frmGrupos.h"

#include "vars/modGeneral.h"

#include "forms/runtime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLargoDescripcion = 100;

constexpr DescripcionCatalogo kGrupos = {
    "Grupos",
    "Grupos:",
    "VAR_GRUPO",
    "var_grupo",
    "var_descripcion",
    "No se pudo Cargar Grupos",
    "No se pudo agregar Grupo",
    "No se pudo guardar cambios al Grupo",
    "No se pudo borrar el Grupo",
};

}  // namespace

frmGrupo::frmGrupo(QWidget* owner)
    : frmElemento(QStringLiteral("Grupo"), QStringLiteral("Nombre:"), owner),
      txtDescripcion(new forms::MultiLineTextBox(this)) {
    txtDescripcion->SetMaxLength(kLargoDescripcion);
    txtDescripcion->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    m_grid->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 2, 0);
    m_grid->addWidget(txtDescripcion, 3, 0);
    m_grid->addLayout(botones, 4, 0);
    resize(380, 240);
    setTabOrder(txtNombre, txtDescripcion);
    setTabOrder(txtDescripcion, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);
}

bool frmGrupo::Validar() {
    // The description is stored as typed.
    txtNombre->SetText(Trim(txtNombre->Text()));
    if (!txtNombre->Text().isEmpty()) return true;
    forms::MsgBox(QStringLiteral("Debe Indicar un nombre de grupo"), forms::vbInformation);
    forms::SetFocus(txtNombre);
    return false;
}

frmGrupos::frmGrupos(QWidget* owner)
    : frmCatalogo(kGrupos, owner), lbGrupos(lbLista), m_nProxGrupo(m_nProxClave) {}

std::unique_ptr<frmElemento> frmGrupos::CrearDialogo() {
    return std::make_unique<frmGrupo>(this);
}
