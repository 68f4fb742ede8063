#include "dialogs/NuevoDlg.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "botones.h"
#include "document/formatos.h"
#include "framework/app.h"
#include "framework/archive.h"
#include "framework/doctemplate.h"
#include "framework/interaction.h"
#include "shell/archivos.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr int kRolTipo = Qt::UserRole;
constexpr int kRolRuta = Qt::UserRole + 1;
constexpr int kRolDescripcion = Qt::UserRole + 2;
constexpr int kTipoPlantilla = 0;
constexpr int kTipoCarpeta = -1;
constexpr WORD kVersionMinima = 0x2000;
constexpr WORD kVersionMaxima = 0x2001;
const QByteArray kFirmaNativa = QByteArrayLiteral("QNEditor\x1A");

// A title of blanks only would show as an empty entry: it counts as none.
QString tituloPorDefecto(const QString& ruta, const QString& titulo) {
    if (!titulo.trimmed().isEmpty()) return titulo;
    const QString nombre = QFileInfo(ruta).fileName();
    return nombre.left(nombre.size() - 4);
}

// Nothing else may have the file open while its header is read: the editor's own open
// documents hold a lock on theirs, and such a template is not offered. A file that may only be
// read is still offered.
bool enUso(const QString& ruta) {
    return shell::ProbeFileLock(ruta) == shell::FileLockResult::InUse;
}

void limpiar(BOOL& bPlantilla, QString& titulo, QString& descripcion) {
    bPlantilla = FALSE;
    titulo.clear();
    descripcion.clear();
}

}  // namespace

BOOL LeerEncabezadoNativo(const QString& ruta, BOOL& bPlantilla, QString& titulo,
                          QString& descripcion) {
    limpiar(bPlantilla, titulo, descripcion);
    QFile archivo(ruta);
    if (enUso(ruta) || !archivo.open(QIODevice::ReadOnly)) return FALSE;
    try {
        CArchive ar(&archivo, CArchive::load);
        WORD version = 0;
        ar >> version;
        if (version < kVersionMinima || version > kVersionMaxima) return FALSE;
        if (ar.ReadStringBytes() != kFirmaNativa) return FALSE;
        DWORD creado = 0, plantilla = 0;
        QString firma, clave, autor, organizacion;
        ar >> creado >> firma >> clave >> titulo >> autor >> organizacion >> descripcion >>
            plantilla;
        if (plantilla == 0) return FALSE;
    } catch (const CArchiveException&) {
        // A file that ends inside its header is left out like any unreadable one.
        return FALSE;
    }
    bPlantilla = TRUE;
    titulo = tituloPorDefecto(ruta, titulo);
    return TRUE;
}

BOOL LeerEncabezadoRTF(const QString& ruta, BOOL& bPlantilla, QString& titulo,
                       QString& descripcion) {
    bool plantilla = false;
    if (!LeerEncabezadoRTFInfo(ruta, plantilla, titulo, descripcion) || !plantilla) {
        limpiar(bPlantilla, titulo, descripcion);
        return FALSE;
    }
    bPlantilla = TRUE;
    titulo = tituloPorDefecto(ruta, titulo);
    return TRUE;
}

QStringList CNuevoDlg::TiposDocumento() {
    QStringList tipos;
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pDocManager) return tipos;
    for (const auto& t : app->m_pDocManager->templates()) {
        QString nombre;
        t->GetDocString(nombre, CDocTemplate::fileNewName);
        tipos << nombre;
    }
    return tipos;
}

CNuevoDlg::CNuevoDlg(QStringList tipos, QWidget* parent)
    : CDialog(parent),
      m_wndCarpetas(new QComboBox(this)),
      m_wndLista(new QListWidget(this)),
      m_wndDescripcion(new QLabel(this)),
      m_btnDocumento(new QRadioButton(QStringLiteral("&Documento"), this)),
      m_btnPlantilla(new QRadioButton(QStringLiteral("&Plantilla"), this)),
      m_tipos(std::move(tipos)) {
    setWindowTitle(QStringLiteral("Nuevo"));
    m_wndLista->setSortingEnabled(true);
    m_wndLista->setMinimumSize(300, 220);
    m_wndDescripcion->setWordWrap(true);
    m_wndDescripcion->setMinimumWidth(180);
    m_wndDescripcion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* descripcion = new QGroupBox(QStringLiteral("Descripción"), this);
    (new QVBoxLayout(descripcion))->addWidget(m_wndDescripcion);
    auto* crear = new QGroupBox(QStringLiteral("Crear nuevo"), this);
    auto* radios = new QHBoxLayout(crear);
    radios->addWidget(m_btnDocumento);
    radios->addWidget(m_btnPlantilla);
    QDialogButtonBox* botones = BotonesDialogo(this);
    connect(m_wndLista, &QListWidget::currentItemChanged, this, [this] { OnSeleccion(); });
    connect(m_wndLista, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    connect(m_btnPlantilla, &QRadioButton::clicked, this, [this] { OnPlantilla(); });
    connect(m_wndCarpetas, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { OnElegirCarpeta(i); });

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(descripcion, 1);
    derecha->addWidget(crear);
    auto* centro = new QHBoxLayout;
    centro->addWidget(m_wndLista, 1);
    centro->addLayout(derecha);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(m_wndCarpetas);
    columna->addLayout(centro);
    columna->addWidget(botones);
}

QListWidgetItem* CNuevoDlg::Agregar(const QString& texto, int tipo, const QString& ruta,
                                    const QString& descripcion) {
    auto* item = new QListWidgetItem(texto);
    item->setData(kRolTipo, tipo);
    item->setData(kRolRuta, ruta);
    item->setData(kRolDescripcion, descripcion);
    m_wndLista->addItem(item);
    return item;
}

BOOL CNuevoDlg::OnInitDialog() {
    int numero = 0;
    for (const QString& nombre : m_tipos) {
        if (nombre.isEmpty()) continue;
        QString descripcion;
        if (nombre.contains(QStringLiteral("QNEditor")))
            descripcion = QStringLiteral("Crea un documento nuevo de QNEditor");
        else if (nombre.contains(QStringLiteral("RTF")))
            descripcion = QStringLiteral("Crea un documento nuevo en formato RTF");
        Agregar(u'(' + nombre + u')', ++numero, QString(), descripcion);
    }
    const QString plantillas = CCarpetas::DirPlantillas();
    m_wndCarpetas->addItem(QStringLiteral("Plantillas"), plantillas);
    m_wndCarpetas->setCurrentIndex(0);
    ListarCarpeta(plantillas);
    return TRUE;
}

void CNuevoDlg::ListarCarpeta(const QString& carpeta) {
    for (int i = m_wndLista->count() - 1; i >= 0; --i)
        if (m_wndLista->item(i)->data(kRolTipo).toInt() <= kTipoPlantilla)
            delete m_wndLista->takeItem(i);
    if (!carpeta.isEmpty()) {
        const QDir dir(carpeta);
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString ruta = info.absoluteFilePath();
            if (info.isDir()) {
                const QString nombre = info.completeBaseName();
                Agregar(QStringLiteral("«%1»").arg(nombre.isEmpty() ? info.fileName() : nombre),
                        kTipoCarpeta, ruta, QStringLiteral("Grupo de Plantillas"));
                continue;
            }
            BOOL plantilla = FALSE;
            QString titulo, descripcion;
            const QString fin = ruta.right(3).toLower();
            const bool leido = (fin == QStringLiteral("rtf") &&
                                LeerEncabezadoRTF(ruta, plantilla, titulo, descripcion)) ||
                               (fin == QStringLiteral("dqn") &&
                                LeerEncabezadoNativo(ruta, plantilla, titulo, descripcion));
            if (leido) Agregar(titulo, kTipoPlantilla, ruta, descripcion);
        }
    }
    // The document types sort first, thanks to their parentheses.
    const int tipo = (g_bGuardarEnRTF && m_wndLista->count() > 1) ? 1 : 0;
    m_wndLista->setCurrentRow(tipo);
    OnSeleccion();
}

void CNuevoDlg::OnSeleccion() {
    QListWidgetItem* item = m_wndLista->currentItem();
    m_wndDescripcion->setText(item ? item->data(kRolDescripcion).toString() : QString());
    m_btnDocumento->setChecked(true);
}

void CNuevoDlg::OnPlantilla() {
    QListWidgetItem* item = m_wndLista->currentItem();
    const int tipo = item ? item->data(kRolTipo).toInt() : 0;
    if (tipo != 1 && tipo != 2) m_btnDocumento->setChecked(true);
}

void CNuevoDlg::OnOK() {
    QListWidgetItem* item = m_wndLista->currentItem();
    if (!item) return;
    m_nTipo = item->data(kRolTipo).toInt();
    m_strRuta = item->data(kRolRuta).toString();
    m_strTexto = item->text();
    m_bPlantilla = m_btnPlantilla->isChecked();
    if (m_nTipo == kTipoCarpeta) {
        m_wndCarpetas->addItem(m_strTexto.mid(1, m_strTexto.size() - 2), m_strRuta);
        m_wndCarpetas->setCurrentIndex(m_wndCarpetas->count() - 1);
        ListarCarpeta(m_strRuta);
        return;
    }
    done(IDOK);
}

void CNuevoDlg::OnElegirCarpeta(int indice) {
    if (indice < 0) return;
    while (m_wndCarpetas->count() > indice + 1)
        m_wndCarpetas->removeItem(m_wndCarpetas->count() - 1);
    ListarCarpeta(m_wndCarpetas->itemData(indice).toString());
}
