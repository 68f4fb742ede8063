#include "dialogs/dato_solicitado_mult_dlg.h"

#include "framework/interaction.h"

#include "texto_lineas.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeGrip>
#include <QTextCursor>

#include <algorithm>

using dialogos::RectDialogo;

CDatoSolicitadoMultDlg::CDatoSolicitadoMultDlg(QWidget* parent)
    : CDialogoPosicionado(parent, QStringLiteral("Dato Solicitado"), 220, 140),
      m_pPregunta(new QPlainTextEdit(this)),
      m_pDato(new QPlainTextEdit(this)),
      m_pAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_pCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    m_pPregunta->setReadOnly(true);
    m_pPregunta->setFrameShape(QFrame::NoFrame);
    dialogos::FondoDeDialogo(*m_pPregunta);
    m_pPregunta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPregunta->setGeometry(RectDialogo(7, 7, 206, 48));
    m_pDato->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pDato->setGeometry(RectDialogo(7, 55, 206, 53));
    m_pAceptar->setDefault(false);  // Enter makes a new line in the answer
    m_pAceptar->setAutoDefault(false);
    m_pCancelar->setAutoDefault(false);
    m_pAceptar->setGeometry(RectDialogo(65, 114, 50, 14));
    m_pCancelar->setGeometry(RectDialogo(131, 114, 50, 14));
    connect(m_pAceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pDato, &QPlainTextEdit::textChanged, this, [this] { LimitarLargo(); });
}

BOOL CDatoSolicitadoMultDlg::OnInitDialog() {
    if (!CDialogoPosicionado::OnInitDialog()) return FALSE;
    HacerRedimensionable();
    m_pPregunta->setPlainText(dialogos::LineasParaMostrar(m_strPregunta));
    if (!m_strDato.isEmpty()) m_pDato->setPlainText(dialogos::LineasParaMostrar(m_strDato));
    m_pDato->setFocus();
    return TRUE;
}

void CDatoSolicitadoMultDlg::OnOK() {
    m_strDato = dialogos::LineasConRetorno(m_pDato->toPlainText());
    done(framework::IDOK);
}

// The answer is counted as it is handed back, each line break as its two characters: what is
// typed or pasted beyond the limit does not go in.
void CDatoSolicitadoMultDlg::LimitarLargo() {
    if (m_bLimitando) return;
    const QString texto = m_pDato->toPlainText();
    const int sobra = int(dialogos::LineasConRetorno(texto).size()) - kLargoMaximo;
    if (sobra <= 0) return;
    m_bLimitando = true;
    QTextCursor cursor = m_pDato->textCursor();
    const int hasta = cursor.position();
    const int desde = std::max(0, hasta - sobra);
    cursor.setPosition(desde);
    cursor.setPosition(hasta, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // When the caret was not behind the excess (a replaced selection), cut the end instead.
    while (dialogos::LineasConRetorno(m_pDato->toPlainText()).size() > kLargoMaximo) {
        QTextCursor fin(m_pDato->document());
        fin.movePosition(QTextCursor::End);
        fin.deletePreviousChar();
    }
    m_bLimitando = false;
}

void CDatoSolicitadoMultDlg::resizeEvent(QResizeEvent* event) {
    CDialogoPosicionado::resizeEvent(event);
    ColocarAgarradera();
    const QRect dato = m_pDato->geometry();
    m_pDato->resize(std::max(width() - dialogos::PixelesX(15), dialogos::PixelesX(240)),
                    std::max(height() - dialogos::PixelesY(120), dialogos::PixelesY(25)));
    const int arriba = dato.y() + m_pDato->height() + 5;
    m_pAceptar->move(m_pAceptar->x(), arriba);
    m_pCancelar->move(m_pCancelar->x(), arriba);
}
