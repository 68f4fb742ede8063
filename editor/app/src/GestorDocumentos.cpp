#include "app/QNEditor.h"
#include "app/QNEditorDocTemplate.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "framework/filedialog.h"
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

// One filter of a name and its patterns as the desktop's dialog reads it.
QString filtroDialogo(const QString& nombre, const QString& patrones) {
    return FileDialogFilters(nombre + u'|' + patrones + u'|').value(0);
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

QString CGestorDocumentos::s_strUltimaCarpeta;

// The converters are enumerated by the converter layer, which is not built yet: no filters.
QString CGestorDocumentos::FiltrosConvertidores() {
    return QString();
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
            filtros << FileDialogFilters(LoadString(id));
        filtros << FileDialogFilters(FiltrosConvertidores());
    }
    filtros << LoadString(kFiltroTodos);
    dialogo.setNameFilters(filtros);
    if (!seleccionado.isEmpty()) dialogo.selectNameFilter(seleccionado);
    if (extDefecto.startsWith(u'.')) dialogo.setDefaultSuffix(extDefecto.mid(1));

    const bool enInicial = g_bUsarDirInicial;
    dialogo.setDirectory(CarpetaInicial(enInicial, propuesto).left(kMaxRuta));
    if (!propuesto.isEmpty()) dialogo.selectFile(propuesto.left(kMaxRuta));
    if (InteractionService::runModal(dialogo) != IDOK || dialogo.selectedFiles().isEmpty())
        return FALSE;
    if (enInicial) g_bUsarDirInicial = false;
    fileName = dialogo.selectedFiles().front();
    s_strUltimaCarpeta = QFileInfo(fileName).absolutePath();
    return TRUE;
}

QString CGestorDocumentos::CarpetaInicial(bool bEnInicial, const QString& strPropuesto) {
    CQNEditorApp* app = ObtenerApp();
    const QString inicial = app ? app->m_strDirInicial : QString();
    if (bEnInicial) return inicial.isEmpty() ? CCarpetas::DirDocs() : inicial;
    // Otherwise the dialog starts where a desktop's own dialog does: in the folder of the file
    // it proposes, else where the save is meant to go, else where the last file was chosen.
    if (QFileInfo(strPropuesto).isAbsolute()) return QFileInfo(strPropuesto).absolutePath();
    if (!inicial.isEmpty()) return inicial;
    return s_strUltimaCarpeta.isEmpty() ? CCarpetas::DirDocs() : s_strUltimaCarpeta;
}
