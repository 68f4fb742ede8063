#include "dialogs/PropiedadesDlg.h"

#include "controles_dialogo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

template <typename Control>
Control* Nombrado(Control* pControl, const char* pszId) {
    pControl->setObjectName(QLatin1String(pszId));
    return pControl;
}

}  // namespace

CPropiedadesDlg::CPropiedadesDlg(QWidget* pParent) : CDialog(pParent) {
    setWindowTitle(QStringLiteral("Propiedades"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    m_editTitulo = Nombrado(new QLineEdit(this), "1009");
    m_editAutor = Nombrado(new QLineEdit(this), "1020");
    m_editOrganizacion = Nombrado(new QLineEdit(this), "1021");
    m_editComentarios = Nombrado(new QPlainTextEdit(this), "1022");
    m_editComentarios->setTabChangesFocus(true);
    m_lblCreado = Nombrado(new QLabel(this), "1088");
    m_lblModificado = Nombrado(new QLabel(this), "1089");
    m_lblUltimoAcceso = Nombrado(new QLabel(this), "1090");
    campos->addRow(QStringLiteral("&Título:"), m_editTitulo);
    campos->addRow(QStringLiteral("A&utor:"), m_editAutor);
    campos->addRow(QStringLiteral("&Organización:"), m_editOrganizacion);
    campos->addRow(QStringLiteral("Co&mentarios:"), m_editComentarios);
    campos->addRow(QStringLiteral("Creado:"), m_lblCreado);
    campos->addRow(QStringLiteral("Modificado:"), m_lblModificado);
    campos->addRow(QStringLiteral("Último acceso:"), m_lblUltimoAcceso);
    layout->addLayout(campos);
    AgregarAceptarCancelar(this, layout);
}

BOOL CPropiedadesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.isEmpty()) setWindowTitle(m_strCaption);
    m_lblCreado->setText(m_strCreado);
    m_lblModificado->setText(m_strModificado);
    m_lblUltimoAcceso->setText(m_strUltimoAcceso);
    return TRUE;
}

void CPropiedadesDlg::DoDataExchange(framework::CDataExchange* pDX) {
    framework::DDX_Text(pDX, m_editTitulo, m_strTitulo);
    framework::DDX_Text(pDX, m_editAutor, m_strAutor);
    framework::DDX_Text(pDX, m_editOrganizacion, m_strOrganizacion);
    if (pDX->m_bSaveAndValidate)
        m_strComentarios = m_editComentarios->toPlainText();
    else
        m_editComentarios->setPlainText(m_strComentarios);
}
