#include "dialogs/ConfirmarContrasenaDlg.h"

#include "controles_dialogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CConfirmarContrasenaDlg::CConfirmarContrasenaDlg(QWidget* pParent) : CDialog(pParent) {
    setWindowTitle(QStringLiteral("Confirmar contraseña"));
    auto* layout = new QVBoxLayout(this);
    m_editContrasena =
        AgregarContrasena(this, layout, QStringLiteral("Vuelva a escribir la contraseña"));
    auto* aviso = new QLabel(
        QStringLiteral("Precaución: si pierde u olvida la contraseña, no podrá recuperarla. "
                       "Guarde en un lugar seguro una lista de las contraseñas con los nombres "
                       "de sus documentos. (Recuerde que en las contraseñas las mayúsculas y "
                       "las minúsculas son distintas.)"),
        this);
    aviso->setWordWrap(true);
    layout->addWidget(aviso);
    AgregarAceptarCancelar(this, layout);
}

void CConfirmarContrasenaDlg::DoDataExchange(framework::CDataExchange* pDX) {
    framework::DDX_Text(pDX, m_editContrasena, m_strContrasena);
}
