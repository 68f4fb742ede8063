#include "dialogs/MarcadorDlg.h"

#include "base/cp1252.h"
#include "framework/interaction.h"
#include "ter/ter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace framework;

namespace {

constexpr int kMaxNombre = 80;
constexpr int kBufferNombre = 256;

}  // namespace

CMarcadorDlg::CMarcadorDlg(QWidget* parent)
    : CDialog(parent),
      m_btnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      m_wndLista(new QListWidget(this)),
      m_btnIrA(new QPushButton(QStringLiteral("&Ir a"), this)),
      m_btnEliminar(new QPushButton(QStringLiteral("&Eliminar"), this)),
      m_btnAgregar(new QPushButton(QStringLiteral("&Agregar"), this)),
      m_edNombre(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Marcador"));
    m_wndLista->setSortingEnabled(true);
    m_edNombre->setMaxLength(kMaxNombre);
    m_btnIrA->setDefault(true);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel(QStringLiteral("No&mbre del Marcador"), this), 0, 0);
    rejilla->addWidget(m_edNombre, 1, 0);
    rejilla->addWidget(m_wndLista, 2, 0, 4, 1);
    rejilla->addWidget(m_btnAgregar, 1, 1);
    rejilla->addWidget(m_btnEliminar, 2, 1);
    rejilla->addWidget(m_btnIrA, 3, 1);
    rejilla->addWidget(m_btnCancelar, 4, 1);
    connect(m_edNombre, &QLineEdit::textEdited, this, [this] { OnCambioNombre(); });
    connect(m_wndLista, &QListWidget::itemClicked, this, [this] { OnSeleccion(); });
    connect(m_wndLista, &QListWidget::itemDoubleClicked, this, [this] { OnIrA(); });
    connect(m_btnAgregar, &QPushButton::clicked, this, [this] { OnAgregar(); });
    connect(m_btnIrA, &QPushButton::clicked, this, [this] { OnIrA(); });
    connect(m_btnEliminar, &QPushButton::clicked, this, [this] { OnEliminar(); });
    connect(m_btnCancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL CMarcadorDlg::OnInitDialog() {
    for (QPushButton* b : {m_btnAgregar, m_btnEliminar, m_btnIrA}) b->setEnabled(false);
    const int cuantos = ter::GetTerBookmark(m_hWndTer, -1);
    m_wndLista->clear();
    for (int i = 0; i < cuantos; ++i) {
        char nombre[kBufferNombre] = {};
        if (!ter::GetTerBookmark(m_hWndTer, i, nombre, kBufferNombre)) continue;
        const QString texto = cp1252::decode(QByteArray(nombre));
        // Bookmarks of the program's own ("_top" of the hyperlinks) are not the user's.
        if (texto.startsWith(u'_')) continue;
        auto* item = new QListWidgetItem(texto);
        item->setData(Qt::UserRole, i);
        m_wndLista->addItem(item);
    }
    if (cuantos > 0 && m_wndLista->count() > 0) {
        m_wndLista->setCurrentRow(0);
        OnSeleccion();
    }
    return TRUE;
}

void CMarcadorDlg::OnCambioNombre() {
    m_strNombre = m_edNombre->text();
    m_wndLista->setCurrentItem(nullptr);
    m_wndLista->clearSelection();
    m_btnAgregar->setEnabled(!m_strNombre.isEmpty() && !m_strNombre.contains(u' '));
    m_btnEliminar->setEnabled(false);
    m_btnIrA->setEnabled(false);
}

void CMarcadorDlg::OnSeleccion() {
    QListWidgetItem* item = m_wndLista->currentItem();
    if (!item) return;
    m_strNombre = item->text();
    m_edNombre->setText(m_strNombre);
    m_edNombre->selectAll();
    m_edNombre->setFocus();
    m_nIndice = item->data(Qt::UserRole).toInt();
    for (QPushButton* b : {m_btnAgregar, m_btnEliminar, m_btnIrA}) b->setEnabled(true);
}

void CMarcadorDlg::OnAgregar() {
    ter::TerInsertBookmarkAtCursor(m_hWndTer, m_strNombre);
    done(IDOK);
}

void CMarcadorDlg::OnIrA() {
    QListWidgetItem* item = m_wndLista->currentItem();
    if (item && ter::TerGoToBookmark(m_hWndTer, item->text(), TRUE)) done(IDOK);
}

void CMarcadorDlg::OnEliminar() {
    QListWidgetItem* item = m_wndLista->currentItem();
    if (!item || !ter::TerDeleteBookmark(m_hWndTer, item->text())) return;
    delete m_wndLista->takeItem(m_wndLista->row(item));
    m_wndLista->setCurrentItem(nullptr);
    m_strNombre.clear();
    m_edNombre->clear();
    m_edNombre->setFocus();
    for (QPushButton* b : {m_btnAgregar, m_btnEliminar, m_btnIrA}) b->setEnabled(false);
    // The deletion has already taken effect: there is nothing left to cancel.
    m_btnCancelar->setText(QStringLiteral("Cerrar"));
}
