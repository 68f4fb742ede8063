#include "dialogs/escoger_opciones_dlg.h"

#include "framework/interaction.h"

#include "controles_dialogo.h"
#include "texto_lineas.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using dialogos::RectDialogo;

namespace {

QPushButton* Boton(QWidget* padre, const char* texto, QRect lugar) {
    auto* boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setAutoDefault(false);
    boton->setGeometry(lugar);
    return boton;
}

}  // namespace

CEscogerOpcionesDlg::CEscogerOpcionesDlg(QWidget* parent)
    : CDialogoPosicionado(parent, QStringLiteral("Escoja una o varias opciones"), 303, 158),
      m_pPregunta(new QPlainTextEdit(this)),
      m_pLista(new QListWidget(this)),
      m_pAceptar(Boton(this, "Aceptar", RectDialogo(181, 138, 50, 15))),
      m_pCancelar(Boton(this, "Cancelar", RectDialogo(233, 138, 50, 15))),
      m_pTodas(Boton(this, "Seleccionar Todas", RectDialogo(1, 138, 68, 15))),
      m_pNinguna(Boton(this, "Deseleccionar Todas", RectDialogo(72, 138, 76, 15))) {
    m_pPregunta->setReadOnly(true);
    m_pPregunta->setFrameShape(QFrame::NoFrame);
    dialogos::FondoDeDialogo(*m_pPregunta);
    m_pPregunta->setGeometry(RectDialogo(0, 4, 302, 37));
    m_pLista->setSelectionMode(QAbstractItemView::MultiSelection);
    m_pLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pLista->setGeometry(RectDialogo(0, 44, 302, 87));
    m_pAceptar->setDefault(true);
    connect(m_pAceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pTodas, &QPushButton::clicked, this, [this] { OnSeleccionarTodas(); });
    connect(m_pNinguna, &QPushButton::clicked, this, [this] { OnDeseleccionarTodas(); });
}

BOOL CEscogerOpcionesDlg::OnInitDialog() {
    // Emptied first, so that a dialog cancelled from here on leaves nothing chosen.
    if (m_pSeleccion) m_pSeleccion->clear();
    if (!CDialogoPosicionado::OnInitDialog()) return FALSE;
    m_pPregunta->setPlainText(dialogos::LineasParaMostrar(m_strPregunta));
    for (const QString& opcion : *m_pOpciones) AnadirOrdenada(opcion);
    HacerRedimensionable();
    return TRUE;
}

// The list keeps its entries in alphabetical order without regard to case; an entry goes behind
// those that compare equal to it, so equal texts stay in the order given.
void CEscogerOpcionesDlg::AnadirOrdenada(const QString& opcion) {
    AgregarOrdenado(m_pLista, opcion);
}

void CEscogerOpcionesDlg::OnOK() {
    if (m_pSeleccion) {
        m_pSeleccion->clear();
        for (int fila = 0; fila < m_pLista->count(); ++fila)
            if (m_pLista->item(fila)->isSelected())
                m_pSeleccion->append(m_pLista->item(fila)->text());
    }
    done(framework::IDOK);
}

void CEscogerOpcionesDlg::OnSeleccionarTodas() {
    m_pLista->selectAll();
}

void CEscogerOpcionesDlg::OnDeseleccionarTodas() {
    m_pLista->clearSelection();
}

void CEscogerOpcionesDlg::resizeEvent(QResizeEvent* event) {
    CDialogoPosicionado::resizeEvent(event);
    ColocarAgarradera();
    m_pLista->resize(std::max(width() - dialogos::PixelesX(5), dialogos::PixelesX(240)),
                     std::max(height() - dialogos::PixelesY(105), dialogos::PixelesY(25)));
    const int arriba = m_pLista->y() + m_pLista->height() + 5;
    for (QPushButton* boton : {m_pAceptar, m_pCancelar, m_pTodas, m_pNinguna})
        boton->move(boton->x(), arriba);
}
