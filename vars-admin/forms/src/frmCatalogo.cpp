#include "vars/frmCatalogo.h"

#include "vars/listas.h"
#include "vars/modGeneral.h"

#include "data/devars.h"
#include "forms/runtime.h"
#include "oleaut/convert.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLargoNombre = 30;

QString Texto(const char* psz) {
    return QString::fromUtf8(psz);
}

}  // namespace

// --- frmElemento

frmElemento::frmElemento(const QString& titulo, const QString& etiquetaNombre, QWidget* owner)
    : forms::Form(owner),
      txtNombre(new forms::TextBox(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      m_grid(new QGridLayout(this)) {
    setWindowTitle(titulo);
    txtNombre->SetMaxLength(kLargoNombre);
    SetDefaultButton(cmdAceptar);
    SetCancelButton(cmdCancelar);
    m_grid->addWidget(new QLabel(etiquetaNombre, this), 0, 0);
    m_grid->addWidget(txtNombre, 1, 0);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmElemento::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmElemento::cmdCancelar_Click);
}

void frmElemento::cmdAceptar_Click() {
    if (!Validar()) return;
    m_bCancelo = false;
    Hide();
}

void frmElemento::cmdCancelar_Click() {
    m_bCancelo = true;
    Hide();
}

// --- frmCatalogo

frmCatalogo::frmCatalogo(const DescripcionCatalogo& descripcion, QWidget* owner)
    : forms::Form(owner),
      lbLista(new forms::ListBox(this)),
      cmdAgregar(new QPushButton(QStringLiteral("&Agregar..."), this)),
      cmdModificar(new QPushButton(QStringLiteral("&Modificar..."), this)),
      cmdBorrar(new QPushButton(QStringLiteral("&Borrar..."), this)),
      cmdCerrar(new QPushButton(QStringLiteral("Cerrar"), this)),
      m_d(descripcion) {
    setWindowTitle(Texto(m_d.pszTitulo));
    SetCancelButton(cmdCerrar);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Texto(m_d.pszEtiqueta), this), 0, 0);
    grid->addWidget(lbLista, 1, 0);
    grid->addLayout(ColumnaDeBotones({cmdAgregar, cmdModificar, cmdBorrar}, cmdCerrar), 1, 1);
    resize(400, 360);

    connect(lbLista, &forms::ListBox::DblClick, this, &frmCatalogo::cmdModificar_Click);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmCatalogo::cmdAgregar_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmCatalogo::cmdModificar_Click);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmCatalogo::cmdBorrar_Click);
    connect(cmdCerrar, &QPushButton::clicked, this, &forms::Form::Hide);
}

void frmCatalogo::Cargar(long nClave) {
    m_nProxClave = 1;
    lbLista->Clear();
    ado::Recordset rs;
    try {
        rs = deVars().Open(Columna(m_d.pszTabla));
        for (; !rs.adoEOF(); rs.MoveNext()) {
            const long nFila = oleaut::toI4(rs.Fields(Columna(m_d.pszClave)).Value());
            const int i = lbLista->AddItem(
                oleaut::toBstr(rs.Fields(QStringLiteral("var_nombre")).Value()), nFila);
            if (nFila == nClave) lbLista->SetListIndex(i);
            if (nFila >= m_nProxClave) m_nProxClave = nFila + 1;
        }
        rs.Close();
    } catch (...) {
        MostrarError(Texto(m_d.pszErrorCargar));
        CerrarSiAbierto(rs);
    }
    if (lbLista->ListCount() > 0 && lbLista->ListIndex() < 0) lbLista->SetListIndex(0);
    const bool bSeleccion = lbLista->ListIndex() >= 0;
    cmdModificar->setEnabled(bSeleccion);
    cmdBorrar->setEnabled(bSeleccion);
}

long frmCatalogo::ClaveEscogida() const {
    const int i = lbLista->ListIndex();
    return i < 0 ? -1 : lbLista->ItemData(i);
}

ado::Recordset frmCatalogo::AbrirFila(long nClave) {
    ado::Recordset rs = deVars().Open(Columna(m_d.pszTabla));
    rs.SetFilter(QStringLiteral("%1 = %2").arg(Columna(m_d.pszClave)).arg(nClave));
    return rs;
}

void frmCatalogo::Escribir(ado::Recordset& rs, const frmElemento& dialogo) const {
    rs.Fields(QStringLiteral("var_nombre")).SetValue(oleaut::Variant(dialogo.txtNombre->Text()));
    rs.Fields(Columna(m_d.pszTexto)).SetValue(oleaut::Variant(dialogo.Texto()));
    rs.Update();
}

void frmCatalogo::cmdAgregar_Click() {
    const std::unique_ptr<frmElemento> dialogo = CrearDialogo();
    dialogo->txtNombre->SetText(QString());
    dialogo->PonerTexto(QString());
    dialogo->Show(this);
    if (dialogo->m_bCancelo) return;
    const long nClave = m_nProxClave;
    ado::Recordset rs;
    try {
        rs = deVars().Open(Columna(m_d.pszTabla));
        rs.AddNew();
        rs.Fields(Columna(m_d.pszClave)).SetValue(oleaut::Variant(std::int32_t(nClave)));
        Escribir(rs, *dialogo);
        rs.Close();
    } catch (...) {
        MostrarError(Texto(m_d.pszErrorAgregar));
        CerrarSiAbierto(rs);
        return;
    }
    Cargar(nClave);
}

void frmCatalogo::cmdModificar_Click() {
    const long nClave = ClaveEscogida();
    if (nClave < 0) return;
    ado::Recordset rs;
    try {
        rs = AbrirFila(nClave);
        // A row deleted meanwhile by another station shows nothing: the list is refilled.
        if (!rs.adoEOF()) {
            const std::unique_ptr<frmElemento> dialogo = CrearDialogo();
            dialogo->txtNombre->SetText(
                oleaut::toBstr(rs.Fields(QStringLiteral("var_nombre")).Value()));
            dialogo->PonerTexto(oleaut::toBstr(rs.Fields(Columna(m_d.pszTexto)).Value()));
            dialogo->Show(this);
            if (!dialogo->m_bCancelo) Escribir(rs, *dialogo);
        }
        rs.Close();
    } catch (...) {
        MostrarError(Texto(m_d.pszErrorGuardar));
        CerrarSiAbierto(rs);
        return;
    }
    Cargar(nClave);
}

void frmCatalogo::cmdBorrar_Click() {
    const long nClave = ClaveEscogida();
    if (nClave < 0) return;
    ado::Recordset rs;
    try {
        rs = AbrirFila(nClave);
        // Nothing else is looked at: what still names the row keeps naming it.
        if (!rs.adoEOF() && forms::MsgBox(QStringLiteral("¿Está seguro?"),
                                          forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
            rs.Delete();
        rs.Close();
    } catch (...) {
        MostrarError(Texto(m_d.pszErrorBorrar));
        CerrarSiAbierto(rs);
        return;
    }
    Cargar(-1);
}
