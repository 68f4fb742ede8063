#include "dialogs/dato_solicitado_dlg.h"

#include "framework/interaction.h"

#include "dialogs/mascara_entrada.h"
#include "texto_lineas.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using dialogos::RectDialogo;

namespace {

// Trailing white space as the C runtime knows it; a no-break space stays.
QString SinBlancosFinales(QString texto) {
    auto blanco = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (!texto.isEmpty() && blanco(texto.back())) texto.chop(1);
    return texto;
}

}  // namespace

CDatoSolicitadoDlg::CDatoSolicitadoDlg(QWidget* parent)
    : CDialogoPosicionado(parent, QStringLiteral("Dato Solicitado"), 210, 98),
      m_pPregunta(new QPlainTextEdit(this)),
      m_pDato(new QLineEdit(this)) {
    setSizeGripEnabled(false);
    m_pPregunta->setReadOnly(true);
    m_pPregunta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pPregunta->setGeometry(RectDialogo(7, 7, 196, 48));
    m_pDato->setGeometry(RectDialogo(7, 57, 196, 15));
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setDefault(true);
    aceptar->setGeometry(RectDialogo(50, 76, 50, 14));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setGeometry(RectDialogo(115, 76, 50, 14));
    connect(aceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    setFixedSize(size());
}

BOOL CDatoSolicitadoDlg::OnInitDialog() {
    if (!CDialogoPosicionado::OnInitDialog()) return FALSE;
    m_pPregunta->setPlainText(dialogos::LineasParaMostrar(m_strPregunta));
    m_strMascara = SinBlancosFinales(m_strMascara);
    // The answer goes in before the mask: the mask then keeps what of it fits.
    if (!m_strDato.isEmpty()) m_pDato->setText(m_strDato);
    if (!m_strMascara.isEmpty()) m_pDato->setInputMask(dialogos::MascaraLineaEdicion(m_strMascara));
    m_pDato->setFocus();
    return TRUE;
}

void CDatoSolicitadoDlg::OnOK() {
    m_strDato = m_pDato->text();
    done(framework::IDOK);
}
