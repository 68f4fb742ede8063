#include "framework/document.h"

#include "framework/app.h"
#include "framework/archive.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace framework {
namespace {

constexpr UINT kFailedToOpen = 61440;
constexpr UINT kFailedToSave = 61441;
constexpr UINT kAskToSave = 61442;
constexpr UINT kInvalidFile = 61449;
constexpr UINT kAccessDenied = 61455;
constexpr UINT kFileNotFound = 61448;
constexpr UINT kPrintFailed = 61445;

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
        target = m_strTitle;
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

CView::CView() {
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(false); });
    MapCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(true); });
    MapCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

CMDIChildWnd* CView::GetParentFrame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(w)) return frame;
    return nullptr;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}
void CView::OnUpdate(CView*, long) {
    update();
}
void CView::OnDraw(QPainter*) {}
void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OnDraw(&painter);
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}
void CView::OnBeginPrinting(QPainter*, CPrintInfo*) {}
void CView::OnPrint(QPainter* painter, CPrintInfo*) {
    OnDraw(painter);
}
void CView::OnEndPrinting(QPainter*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    if (info->m_bDirect || info->m_bPreview) return TRUE;
    QPrintDialog dialog(info->m_pPrinter, this);
    return InteractionService::runModal(dialog) == IDOK;
}

BOOL CView::PrintPages(CPrintInfo* info) {
    QPainter painter;
    if (!painter.begin(info->m_pPrinter)) return FALSE;
    OnBeginPrinting(&painter, info);
    for (info->m_nCurPage = info->m_nFromPage;
         info->m_nCurPage <= info->m_nToPage && info->m_bContinuePrinting; ++info->m_nCurPage) {
        if (info->m_nCurPage != info->m_nFromPage) info->m_pPrinter->newPage();
        info->m_rectDraw =
            info->m_pPrinter->pageLayout().paintRectPixels(info->m_pPrinter->resolution());
        info->m_rectDraw.moveTo(0, 0);
        OnPrint(&painter, info);
        // A view that does not know its page count prints one page.
        if (info->m_nToPage == 0xFFFF) break;
    }
    OnEndPrinting(&painter, info);
    return painter.end();
}

void CView::OnFilePrint(bool direct) {
    QPrinter printer;
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info)) return;
    if (!PrintPages(&info)) AfxMessageBox(LoadString(kPrintFailed), MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview() {
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        CPrintInfo info;
        info.m_pPrinter = p;
        info.m_bPreview = TRUE;
        if (OnPreparePrinting(&info)) PrintPages(&info);
    });
    InteractionService::runModal(preview);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (DispatchOwn(nID, nCode, pCmdUI)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI);
}

}  // namespace framework
