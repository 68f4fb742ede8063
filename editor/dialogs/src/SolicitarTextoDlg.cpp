#include "dialogs/SolicitarTextoDlg.h"

#include "dialogs/dialogo_posicionado.h"

#include "botones.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

using dialogos::RectDialogo;

CSolicitarTextoDlg::CSolicitarTextoDlg(QWidget* parent)
    : CDialog(parent), m_edTexto(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Insertar campo"));
    setFixedSize(RectDialogo(0, 0, 209, 77).size());
    auto* etiqueta = new QLabel(
        QString::fromUtf8("Por favor introduzca el texto que se le mostrará al usuario"), this);
    etiqueta->setGeometry(RectDialogo(7, 7, 195, 20));
    etiqueta->setWordWrap(true);
    etiqueta->setBuddy(m_edTexto);
    m_edTexto->setObjectName(QStringLiteral("1016"));
    m_edTexto->setGeometry(RectDialogo(7, 31, 195, 14));
    QDialogButtonBox* botones = BotonesDialogo(this);
    botones->setGeometry(RectDialogo(46, 56, 116, 14));
}

void CSolicitarTextoDlg::DoDataExchange(framework::CDataExchange* pDX) {
    framework::DDX_Text(pDX, m_edTexto, m_strTexto);
}
