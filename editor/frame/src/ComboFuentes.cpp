#include "frame/ComboFuentes.h"

#include "app/ajustes.h"
#include "framework/resources.h"
#include "resources/barras.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kMaxRecientes = 4;
constexpr UINT kNombreFuente = 165;  // "Font%d"
constexpr UINT kNoExiste = 166;      // "** NO EXISTE **"
constexpr int kRolEntrada = Qt::UserRole;
constexpr int kAltoElemento = 16;

QString nombreValor(int i) {
    return framework::LoadString(kNombreFuente).replace(QStringLiteral("%d"), QString::number(i));
}

// Draws the type picture, the name, and the double line under the last recent font.
class CDibujoFuente : public QStyledItemDelegate {
public:
    CDibujoFuente(CComboFuentes* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(kAltoElemento);
        return s;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool elegido = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        p->fillRect(option.rect, elegido ? pal.highlight() : pal.base());
        const int entrada = m_combo->EntradaDe(index.row());
        if (entrada >= 0) {
            const DWORD tipo = m_combo->Lista().GetAt(entrada).tipo;
            if (tipo & (kFuenteRaster | kFuenteTrueType))
                p->drawPixmap(option.rect.topLeft(),
                              ImagenTira(IDB_TIPOS_FUENTE, (tipo & kFuenteTrueType) ? 0 : 1));
        }
        p->setPen(elegido ? pal.highlightedText().color() : pal.text().color());
        p->drawText(option.rect.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data().toString());
        if (!elegido && index.row() == m_combo->Recientes().size() - 1) {
            p->setPen(Qt::black);
            const QRect& r = option.rect;
            p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p->drawLine(r.left(), r.bottom() - 2, r.right(), r.bottom() - 2);
        }
    }

private:
    CComboFuentes* m_combo;
};

}  // namespace

CComboFuentes::CComboFuentes(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new CDibujoFuente(this));
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int indice) { OnSelEndOk(indice); });
}

BOOL CComboFuentes::Llenar() {
    CListaFuentes lista;
    lista.Enumerar();
    return Llenar(std::move(lista));
}

BOOL CComboFuentes::Llenar(CListaFuentes lista) {
    m_lista = std::move(lista);
    clear();
    for (int i = 0; i < m_lista.GetCount(); ++i)
        if (BuscarExacto(0, m_lista.GetAt(i).nombre) < 0) addItem(m_lista.GetAt(i).nombre, i);
    m_recientes.clear();
    const QString noExiste = framework::LoadString(kNoExiste);
    for (int i = 1; i <= kMaxRecientes; ++i) {
        const QString nombre = CAjustes::LeerTexto(kSeccionRecientes, nombreValor(i), noExiste);
        if (nombre == noExiste) break;
        const int item = BuscarExacto(0, nombre);
        if (item >= 0) InsertarReciente(EntradaDe(item), false);
    }
    return TRUE;
}

int CComboFuentes::EntradaDe(int indice) const {
    if (indice < 0 || indice >= count()) return -1;
    return itemData(indice, kRolEntrada).toInt();
}

int CComboFuentes::BuscarPrefijo(int inicio, const QString& texto) const {
    for (int i = std::max(inicio, 0); i < count(); ++i) {
        const QString nombre = itemText(i);
        if (nombre.size() >= texto.size() && nombre.startsWith(texto, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int CComboFuentes::BuscarExacto(int inicio, const QString& texto) const {
    for (int i = std::max(inicio, 0); i < count(); ++i)
        if (itemText(i) == texto) return i;
    return -1;
}

void CComboFuentes::ObtenerNombre(int indice, QString& nombre) const {
    nombre = (indice >= 0 && indice < count()) ? itemText(indice) : QString();
}

void CComboFuentes::AgregarReciente(int entrada) {
    InsertarReciente(entrada, true);
}

void CComboFuentes::InsertarReciente(int entrada, bool alPrincipio) {
    if (entrada < 0 || entrada >= m_lista.GetCount()) return;
    const QString& nombre = m_lista.GetAt(entrada).nombre;
    const int arriba = static_cast<int>(m_recientes.size());
    int donde = arriba;
    for (int i = 0; i < arriba; ++i) {
        const int orden = itemText(i).compare(nombre, Qt::CaseInsensitive);
        if (orden == 0) return;
        if (orden > 0) {
            donde = i;
            break;
        }
    }
    if (alPrincipio)
        m_recientes.prepend(nombre);
    else
        m_recientes.append(nombre);
    insertItem(donde, nombre, entrada);
}

void CComboFuentes::OnSelEndOk(int indice) {
    if (indice < 0 || indice >= count()) return;
    const QString nombre = itemText(indice);
    const int entrada = EntradaDe(indice);
    if (m_recientes.contains(nombre)) {
        m_recientes.move(static_cast<int>(m_recientes.indexOf(nombre)), 0);
    } else {
        if (m_recientes.size() >= kMaxRecientes) {
            const int copia = BuscarExacto(0, m_recientes.takeLast());
            if (copia >= 0) removeItem(copia);
        }
        AgregarReciente(entrada);
    }
    GuardarRecientes();
}

void CComboFuentes::GuardarRecientes() const {
    for (int i = 0; i < m_recientes.size(); ++i)
        CAjustes::EscribirTexto(kSeccionRecientes, nombreValor(i + 1), m_recientes[i]);
}
