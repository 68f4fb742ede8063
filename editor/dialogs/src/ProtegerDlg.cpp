#include "dialogs/ProtegerDlg.h"

#include "controles_dialogo.h"
#include "dialogs/ConfirmarContrasenaDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr UINT IDS_ESCRIBA_CONTRASENA = 206;
constexpr UINT IDS_CONFIRMACION_NO_COINCIDE = 207;

}  // namespace

CProtegerDlg::CProtegerDlg(QWidget* pParent) : CDialog(pParent) {
    setWindowTitle(QStringLiteral("Proteger documento"));
    auto* layout = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Proteger"), this);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    m_editContrasena = AgregarContrasena(this, layoutGrupo, QStringLiteral("Contraseña:"));
    layout->addWidget(grupo);
    AgregarAceptarCancelar(this, layout);
}

void CProtegerDlg::DoDataExchange(framework::CDataExchange* pDX) {
    framework::DDX_Text(pDX, m_editContrasena, m_strContrasena);
}

void CProtegerDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_strContrasena.isEmpty()) {
        framework::AfxMessageBox(framework::LoadString(IDS_ESCRIBA_CONTRASENA),
                                 framework::MB_ICONINFORMATION);
        m_editContrasena->setFocus();
        return;
    }
    CConfirmarContrasenaDlg confirmar(this);
    if (confirmar.DoModal() != framework::IDOK) {
        m_editContrasena->clear();
        m_editContrasena->setFocus();
        return;
    }
    // Passwords are compared exactly: case counts and nothing is trimmed.
    if (confirmar.m_strContrasena != m_strContrasena) {
        framework::AfxMessageBox(framework::LoadString(IDS_CONFIRMACION_NO_COINCIDE));
        m_editContrasena->selectAll();
        m_editContrasena->setFocus();
        return;
    }
    done(framework::IDOK);
}
