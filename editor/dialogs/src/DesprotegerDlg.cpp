#include "dialogs/DesprotegerDlg.h"

#include "controles_dialogo.h"

#include <QLineEdit>
#include <QVBoxLayout>

CDesprotegerDlg::CDesprotegerDlg(QWidget* pParent) : CDialog(pParent) {
    setWindowTitle(QStringLiteral("Desproteger documento"));
    auto* layout = new QVBoxLayout(this);
    m_editContrasena = AgregarContrasena(this, layout, QStringLiteral("Contraseña:"));
    AgregarAceptarCancelar(this, layout);
}

void CDesprotegerDlg::DoDataExchange(framework::CDataExchange* pDX) {
    framework::DDX_Text(pDX, m_editContrasena, m_strContrasena);
}
