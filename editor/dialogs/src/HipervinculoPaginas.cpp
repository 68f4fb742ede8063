// The three pages of the hyperlink dialog. Each page reacts to its edits while its reacting
// flag is on; it switches the flag off while it writes into them itself.

#include "app/QNEditorDocTemplate.h"
#include "app/ajustes.h"
#include "base/cp1252.h"
#include "dialogs/HipervinculoDlg.h"
#include "dialogs/HistorialWeb.h"
#include "framework/filedialog.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "ter/ter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr UINT IDS_FILTRO_EDITOR = 136;
constexpr UINT IDS_SIN_MARCA_INICIO = 228;
constexpr int kDatoInicio = -1;
constexpr int kDatoMarcadores = -100;
constexpr int kBufferMarcador = 256;

const QString kPrefijoWeb = QStringLiteral("www.");
const QString kPrefijoHttp = QStringLiteral("http://www.");
const QString kPrefijoCorreo = QStringLiteral("mailto:");
const QString kAsunto = QStringLiteral("?subject=");
const QString kMarcaInicio = QStringLiteral("_top");
const QString kTextoInicio = QStringLiteral("Principio del documento");

QString NombreCorreo(int n) {
    return QStringLiteral("Correo%1").arg(n);
}

// Runs `escribir` with the page's reacting flag off.
template <typename F>
void SinReaccionar(BOOL& bReaccionar, F escribir) {
    const BOOL bAntes = bReaccionar;
    bReaccionar = FALSE;
    escribir();
    bReaccionar = bAntes;
}

void MostrarAlFinal(QLineEdit* pEdit, const QString& strTexto) {
    pEdit->setText(strTexto);
    pEdit->setCursorPosition(static_cast<int>(strTexto.size()));
}

}  // namespace

// ---- Web page

CHipervinculoWebPage::CHipervinculoWebPage()
    : m_wndLista(new QListWidget(this)),
      m_edDireccion(new QLineEdit(this)),
      m_btnArchivo(new QPushButton(QStringLiteral("&Archivo..."), this)) {
    setWindowTitle(QStringLiteral("Web"));
    m_wndLista->setSortingEnabled(true);
    auto* pRejilla = new QGridLayout(this);
    pRejilla->setContentsMargins(0, 0, 0, 0);
    pRejilla->addWidget(
        new QLabel(QStringLiteral("Escriba el nombre del archivo o la página Web:")), 0, 0);
    pRejilla->addWidget(m_edDireccion, 1, 0);
    pRejilla->addWidget(new QLabel(QStringLiteral("Buscar:")), 0, 1);
    pRejilla->addWidget(m_btnArchivo, 1, 1);
    pRejilla->addWidget(new QLabel(QStringLiteral("O seleccionar de la lista:")), 2, 0);
    pRejilla->addWidget(m_wndLista, 3, 0, 1, 2);
    connect(m_edDireccion, &QLineEdit::textChanged, this, [this] { OnCambioDireccion(); });
    connect(m_btnArchivo, &QPushButton::clicked, this, [this] { OnArchivo(); });
    connect(m_wndLista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* pItem) { OnElegir(pItem); });
    connect(m_wndLista, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pDlg) m_pDlg->OnOK();
    });
}

void CHipervinculoWebPage::OnInitPage() {
    m_wndLista->clear();
    m_direcciones.clear();
    for (const QString& strDireccion : CHistorialWeb::Leer()) {
        if (!strDireccion.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) continue;
        auto* pItem = new QListWidgetItem(strDireccion);
        pItem->setData(Qt::UserRole, static_cast<int>(m_direcciones.size()));
        m_direcciones << strDireccion;
        m_wndLista->addItem(pItem);
    }
}

void CHipervinculoWebPage::OnCambioDireccion() {
    if (!m_bReaccionar || !m_pDlg) return;
    QString strDireccion = m_edDireccion->text().trimmed();
    // "www." typed, not left over from deleting a longer address, becomes a web address.
    if (strDireccion.compare(kPrefijoWeb, Qt::CaseInsensitive) == 0 && m_nLongAnterior != 5) {
        strDireccion = kPrefijoHttp;
        SinReaccionar(m_bReaccionar, [&] { MostrarAlFinal(m_edDireccion, strDireccion); });
    }
    m_nLongAnterior = static_cast<int>(strDireccion.size());
    m_strDireccion = strDireccion;
    // A file's path goes in double quotes; an address as it is.
    const QString strDestino =
        strDireccion.startsWith(u'/') ? u'"' + strDireccion + u'"' : strDireccion;
    m_pDlg->EstablecerDireccion(strDireccion, strDestino, TRUE);
}

void CHipervinculoWebPage::OnArchivo() {
    const QString strFiltro = LoadString(IDS_FILTRO_EDITOR) + u'|' +
                              CGestorDocumentos::FiltrosConvertidores() +
                              QStringLiteral("Todos (*.*)|*.*||");
    CFileDialog dlg(TRUE, QString(), QString(), 0, strFiltro, this);
    if (dlg.DoModal() != IDOK) return;
    m_edDireccion->setText(dlg.GetPathName());
}

void CHipervinculoWebPage::OnElegir(QListWidgetItem* pItem) {
    if (!pItem || !m_pDlg) return;
    const int nIndice = pItem->data(Qt::UserRole).toInt();
    if (nIndice < 0 || nIndice >= m_direcciones.size()) return;
    const QString strDireccion = m_direcciones[nIndice];
    m_edDireccion->setText(strDireccion);
    m_pDlg->EstablecerDireccion(pItem->text(), strDireccion, TRUE);
}

void CHipervinculoWebPage::Mostrar() {
    if (!m_pDlg) return;
    SinReaccionar(m_bReaccionar, [&] {
        m_strDireccion = m_pDlg->m_strDestino;
        MostrarAlFinal(m_edDireccion, m_strDireccion);
    });
}

// ---- Mail page

CHipervinculoCorreoPage::CHipervinculoCorreoPage()
    : m_wndLista(new QListWidget(this)),
      m_edAsunto(new QLineEdit(this)),
      m_edDireccion(new QLineEdit(this)) {
    auto* pCaja = new QVBoxLayout(this);
    pCaja->setContentsMargins(0, 0, 0, 0);
    pCaja->addWidget(new QLabel(QStringLiteral("Dirección de correo electrónico:")));
    pCaja->addWidget(m_edDireccion);
    pCaja->addWidget(new QLabel(QStringLiteral("Asunto:")));
    pCaja->addWidget(m_edAsunto);
    pCaja->addWidget(new QLabel(QStringLiteral("Direcciones de correo utilizadas recientemente:")));
    pCaja->addWidget(m_wndLista);
    connect(m_edDireccion, &QLineEdit::textChanged, this, [this] { OnCambioDireccion(); });
    connect(m_edAsunto, &QLineEdit::textChanged, this, [this] { OnCambioAsunto(); });
    connect(m_wndLista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* pItem) { MostrarDestino(pItem->text()); });
    connect(m_wndLista, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pDlg) m_pDlg->OnOK();
    });
}

void CHipervinculoCorreoPage::OnInitPage() {
    for (int i = 1; i <= kMaxRecientes; ++i) {
        const QString strCorreo =
            CAjustes::LeerTexto(kSeccionCorreosRecientes, NombreCorreo(i), QString());
        if (strCorreo.isEmpty()) break;
        m_wndLista->addItem(strCorreo);
    }
}

void CHipervinculoCorreoPage::OnCambioDireccion() {
    if (!m_bReaccionar) return;
    QString strDireccion = m_edDireccion->text().trimmed();
    // The first character typed starts the target; deleting down to one character does not.
    if (strDireccion.size() == 1 && m_nLongAnterior != 2) {
        strDireccion = kPrefijoCorreo + strDireccion;
        SinReaccionar(m_bReaccionar, [&] { MostrarAlFinal(m_edDireccion, strDireccion); });
    }
    m_nLongAnterior = static_cast<int>(strDireccion.size());
    m_strDireccion = strDireccion;
    ActualizarDestino(TRUE);
}

void CHipervinculoCorreoPage::OnCambioAsunto() {
    if (!m_bReaccionar) return;
    m_strAsunto = m_edAsunto->text().trimmed();
    ActualizarDestino(FALSE);
}

void CHipervinculoCorreoPage::ActualizarDestino(BOOL bPonerTexto) {
    if (!m_pDlg) return;
    QString strDestino = m_strDireccion;
    if (!m_strAsunto.isEmpty()) strDestino += kAsunto + m_strAsunto;
    m_pDlg->EstablecerDireccion(m_strDireccion, strDestino, bPonerTexto);
}

void CHipervinculoCorreoPage::MostrarDestino(const QString& strDestino) {
    QString strDireccion = strDestino;
    const qsizetype nAsunto = strDireccion.indexOf(kAsunto);
    if (nAsunto >= 0) {
        m_edAsunto->setText(strDireccion.mid(nAsunto + kAsunto.size()));
        strDireccion.truncate(nAsunto);
    }
    MostrarAlFinal(m_edDireccion, strDireccion);
}

void CHipervinculoCorreoPage::Mostrar() {
    if (!m_pDlg) return;
    SinReaccionar(m_bReaccionar, [&] { MostrarDestino(m_pDlg->m_strDestino); });
    m_strDireccion = m_edDireccion->text().trimmed();
    m_strAsunto = m_edAsunto->text().trimmed();
    m_nLongAnterior = static_cast<int>(m_strDireccion.size());
}

BOOL CHipervinculoCorreoPage::Aceptar() {
    const QString strDestino = m_pDlg ? m_pDlg->m_strDestino : QString();
    QStringList recientes;
    for (int i = 0; i < m_wndLista->count(); ++i) {
        const QString strCorreo = m_wndLista->item(i)->text();
        if (strCorreo.compare(strDestino, Qt::CaseInsensitive) == 0) return TRUE;
        recientes << strCorreo;
    }
    // The newest first; the oldest beyond the five drops out.
    recientes.prepend(strDestino);
    for (int i = 1; i <= kMaxRecientes && i <= recientes.size(); ++i)
        CAjustes::EscribirTexto(kSeccionCorreosRecientes, NombreCorreo(i), recientes[i - 1]);
    return TRUE;
}

// ---- Place page

CHipervinculoLugarPage::CHipervinculoLugarPage() : m_wndArbol(new QTreeWidget(this)) {
    auto* pCaja = new QVBoxLayout(this);
    pCaja->setContentsMargins(0, 0, 0, 0);
    auto* pEtiqueta = new QLabel(QStringLiteral("Selec&cione un lugar de este documento:"));
    pEtiqueta->setBuddy(m_wndArbol);
    pCaja->addWidget(pEtiqueta);
    pCaja->addWidget(m_wndArbol);
    m_wndArbol->setHeaderHidden(true);
    m_wndArbol->setRootIsDecorated(true);
    m_wndArbol->setDragEnabled(false);
    connect(m_wndArbol, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_bReaccionar) OnSeleccion();
    });
}

void CHipervinculoLugarPage::OnInitPage() {
    m_bReaccionar = FALSE;
    auto* pInicio = new QTreeWidgetItem(m_wndArbol, {kTextoInicio});
    pInicio->setData(0, Qt::UserRole, kDatoInicio);
    auto* pMarcadores = new QTreeWidgetItem(m_wndArbol, {QStringLiteral("Marcadores")});
    pMarcadores->setData(0, Qt::UserRole, kDatoMarcadores);
    const ter::HWND hTer = m_pDlg ? m_pDlg->m_hWndTer : nullptr;
    const int nMarcadores = ter::GetTerBookmark(hTer, -1);
    for (int i = 0; i < nMarcadores; ++i) {
        char szNombre[kBufferMarcador] = {};
        if (!ter::GetTerBookmark(hTer, i, szNombre, kBufferMarcador)) continue;
        const QString strNombre = cp1252::decode(QByteArray(szNombre));
        if (strNombre.compare(kMarcaInicio, Qt::CaseInsensitive) == 0) m_bHayInicio = TRUE;
        if (strNombre.startsWith(u'_')) continue;
        auto* pItem = new QTreeWidgetItem(pMarcadores, {strNombre});
        pItem->setData(0, Qt::UserRole, i);
    }
}

void CHipervinculoLugarPage::OnSeleccion() {
    const QTreeWidgetItem* pItem = m_wndArbol->currentItem();
    if (!pItem || !m_pDlg) return;
    const int nDato = pItem->data(0, Qt::UserRole).toInt();
    if (nDato == kDatoInicio)
        m_pDlg->EstablecerDireccion(kTextoInicio, u'#' + kMarcaInicio, TRUE);
    else if (nDato >= 0)
        m_pDlg->EstablecerDireccion(pItem->text(0), u'#' + pItem->text(0), TRUE);
    else
        m_pDlg->EstablecerDireccion(QString(), QString(), FALSE);
}

void CHipervinculoLugarPage::Mostrar() {
    m_bReaccionar = TRUE;
    if (!m_pDlg) return;
    const QString strDestino = m_pDlg->m_strDestino;
    if (!strDestino.startsWith(u'#')) {
        OnSeleccion();
        return;
    }
    const QString strNombre = strDestino.mid(1);
    QTreeWidgetItem* pElegido = nullptr;
    if (strNombre.compare(kMarcaInicio, Qt::CaseInsensitive) == 0) {
        pElegido = m_wndArbol->topLevelItem(0);
    } else {
        QTreeWidgetItem* pMarcadores = m_wndArbol->topLevelItem(1);
        for (int i = 0; pMarcadores && i < pMarcadores->childCount() && !pElegido; ++i)
            if (pMarcadores->child(i)->text(0).compare(strNombre, Qt::CaseInsensitive) == 0)
                pElegido = pMarcadores->child(i);
    }
    if (!pElegido) return;
    SinReaccionar(m_bReaccionar, [&] { m_wndArbol->setCurrentItem(pElegido); });
    OnSeleccion();
}

BOOL CHipervinculoLugarPage::Aceptar() {
    const QString strDestino = m_pDlg ? m_pDlg->m_strDestino : QString();
    if (strDestino.compare(u'#' + kMarcaInicio, Qt::CaseInsensitive) != 0 || m_bHayInicio)
        return TRUE;
    if (!ter::TerInsertBookmark(m_pDlg->m_hWndTer, 0, 0, kMarcaInicio)) {
        AfxMessageBox(LoadString(IDS_SIN_MARCA_INICIO), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    m_bHayInicio = TRUE;
    return TRUE;
}
