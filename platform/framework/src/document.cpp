#include "framework/document.h"

#include "framework/app.h"
#include "framework/archive.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace framework {
namespace {

constexpr UINT kFailedToOpen = 61440;
constexpr UINT kFailedToSave = 61441;
constexpr UINT kAskToSave = 61442;
constexpr UINT kInvalidFile = 61449;
constexpr UINT kAccessDenied = 61455;
constexpr UINT kFileNotFound = 61448;

}  // namespace

CDocument::CDocument() {
    MapCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    MapCommand(ID_FILE_SAVE_AS, [this] { DoSave(QString()); });
    MapCommand(ID_FILE_CLOSE, [this] {
        if (SaveModified()) OnCloseDocument();
    });
}

CDocument::~CDocument() {
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetPathName(const QString& path, BOOL bAddToMRU) {
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    if (bAddToMRU && AfxGetApp()) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const QString& title) {
    m_strTitle = title;
    for (CView* v : m_viewList)
        if (CMDIChildWnd* f = v->GetParentFrame()) f->OnUpdateFrameTitle();
}

void CDocument::AddView(CView* view) {
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_viewList, view);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, long hint) {
    for (CView* v : m_viewList)
        if (v != sender) v->OnUpdate(sender, hint);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportSaveLoadException(path, false, file.exists() ? kAccessDenied : kFileNotFound);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while loading, as a half-read document must not be kept
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (const CArchiveException&) {
        DeleteContents();
        ReportSaveLoadException(path, false, kInvalidFile);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const QString& path) {
    // Written beside the target and renamed over it, so a failed save leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportSaveLoadException(path, true, kAccessDenied);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
    } catch (const CArchiveException&) {
        file.cancelWriting();
        ReportSaveLoadException(path, true, kFailedToSave);
        return FALSE;
    }
    if (!file.commit()) {
        ReportSaveLoadException(path, true, kFailedToSave);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const QString& path, bool saving, UINT message) {
    QString text = AfxFormatString(message, {path});
    if (text.isEmpty()) text = LoadString(saving ? kFailedToSave : kFailedToOpen);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the frames' closing must not delete us halfway
    const std::vector<CView*> views = m_viewList;
    for (CView* v : views) {
        if (CMDIChildWnd* frame = v->GetParentFrame()) {
            RemoveView(v);
            frame->deleteLater();
            frame->hide();
        }
    }
    m_viewList.clear();
    DeleteContents();
    if (autoDelete) delete this;
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    const QString name = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
    switch (
        AfxMessageBox(AfxFormatString(kAskToSave, {name}), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CMDIChildWnd*) {
    // The last view's frame closes the document: ask first.
    return m_viewList.size() > 1 || SaveModified();
}

BOOL CDocument::DoFileSave() {
    return DoSave(m_strPathName.isEmpty() ? QString() : m_strPathName);
}

BOOL CDocument::DoSave(const QString& path, BOOL bReplace) {
    QString target = path;
    if (target.isEmpty()) {
        // The dialog proposes the file itself, so that it opens in the file's folder.
        target = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
        // An untitled document proposes its own type's extension.
        QString extension;
        if (m_strPathName.isEmpty() && m_pDocTemplate &&
            m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) &&
            !target.endsWith(extension, Qt::CaseInsensitive))
            target += extension;
        CDocManager* manager = AfxGetApp() ? AfxGetApp()->m_pDocManager : nullptr;
        if (!manager ||
            !manager->DoPromptFileName(target, 61454, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                       m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(target)) return FALSE;
    if (bReplace) SetPathName(target);
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (DispatchOwn(nID, nCode, pCmdUI)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pCmdUI);
}

}  // namespace framework
