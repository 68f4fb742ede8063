#include "app/QNEditor.h"
#include "app/QNEditorDocTemplate.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace framework;

namespace {

constexpr UINT kFiltroWord = 135;
constexpr UINT kFiltroRespaldo = 134;
constexpr UINT kFiltroTodosQNEditor = 136;
constexpr UINT kFiltroTodos = 61452;
constexpr int kMaxRuta = 260;

// A filter as the desktop's dialog reads it: the name, then its patterns between parentheses
// and separated by blanks (a name that already shows its patterns loses them, since the
// dialog would take a comma inside them for part of one pattern).
QString filtroDialogo(QString nombre, const QString& patrones) {
    const qsizetype abre = nombre.lastIndexOf(QStringLiteral(" ("));
    if (abre > 0 && nombre.endsWith(u')')) nombre.truncate(abre);
    QString lista = patrones;
    lista.replace(u';', u' ');
    return nombre + QStringLiteral(" (") + lista + u')';
}

// "name|pattern|name|pattern..." as dialog filters.
QStringList filtrosDeLista(const QString& lista) {
    QStringList salida;
    const QStringList partes = lista.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        salida << filtroDialogo(partes[i], partes[i + 1]);
    return salida;
}

CDocTemplate* plantillaDe(const CDocManager& gestor, const QString& extension) {
    for (const auto& t : gestor.templates()) {
        QString ext;
        if (t->GetDocString(ext, CDocTemplate::filterExt) &&
            ext.compare(extension, Qt::CaseInsensitive) == 0)
            return t.get();
    }
    return nullptr;
}

QString extensionDe(const QString& nombre) {
    const QString archivo = QFileInfo(nombre).fileName();
    const qsizetype punto = archivo.lastIndexOf(u'.');
    return punto < 0 ? QString() : archivo.mid(punto);
}

}  // namespace

QString CGestorDocumentos::FiltrosConvertidores() {
    const CQNEditorApp* pApp = ObtenerApp();
    return pApp ? pApp->m_convertidor.ObtenerFiltros() : QString();
}

BOOL CGestorDocumentos::DoPromptFileName(QString& fileName, UINT nIDSTitle, DWORD lFlags,
                                         BOOL bOpenFileDialog, CDocTemplate*) {
    lFlags |= OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    QFileDialog dialogo(nullptr, LoadString(nIDSTitle));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !(lFlags & OFN_OVERWRITEPROMPT));

    const QString porDefecto = g_bGuardarEnRTF ? QStringLiteral(".rtf") : QStringLiteral(".dqn");
    QString extension = extensionDe(fileName);
    if (extension.isEmpty()) extension = porDefecto;
    CDocTemplate* elegida = plantillaDe(*this, extension);
    if (!bOpenFileDialog && !elegida) elegida = plantillaDe(*this, porDefecto);
    QString propuesto = fileName;
    if (!extensionDe(propuesto).isEmpty()) propuesto.chop(extensionDe(propuesto).size());

    QStringList filtros;
    QString seleccionado, extDefecto;
    for (const auto& t : templates()) {
        QString nombre, ext;
        if (!t->GetDocString(nombre, CDocTemplate::filterName) ||
            !t->GetDocString(ext, CDocTemplate::filterExt))
            continue;
        filtros << filtroDialogo(nombre, u'*' + ext);
        if (t.get() == elegida || (!elegida && seleccionado.isEmpty())) {
            seleccionado = filtros.last();
            extDefecto = ext;
        }
    }
    if (bOpenFileDialog) {
        for (UINT id : {kFiltroWord, kFiltroRespaldo, kFiltroTodosQNEditor})
            filtros << filtrosDeLista(LoadString(id));
        filtros << filtrosDeLista(FiltrosConvertidores());
    }
    filtros << LoadString(kFiltroTodos);
    dialogo.setNameFilters(filtros);
    if (!seleccionado.isEmpty()) dialogo.selectNameFilter(seleccionado);
    if (extDefecto.startsWith(u'.')) dialogo.setDefaultSuffix(extDefecto.mid(1));

    const bool enInicial = g_bDirInicial;
    if (enInicial) {
        CQNEditorApp* app = ObtenerApp();
        QString carpeta = app ? app->m_strDirInicial : QString();
        if (carpeta.isEmpty()) carpeta = CCarpetas::DirDocs();
        dialogo.setDirectory(carpeta.left(kMaxRuta));
    }
    if (!propuesto.isEmpty()) dialogo.selectFile(propuesto.left(kMaxRuta));
    if (InteractionService::runModal(dialogo) != IDOK || dialogo.selectedFiles().isEmpty())
        return FALSE;
    if (enInicial) g_bDirInicial = false;
    fileName = dialogo.selectedFiles().front();
    return TRUE;
}
