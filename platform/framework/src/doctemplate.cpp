#include "framework/doctemplate.h"

#include "framework/app.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QFileDialog>
#include <QFileInfo>

namespace framework {
namespace {

constexpr UINT kFailedToCreateEmpty = 61443;
constexpr UINT kUntitled = 61451;
constexpr UINT kAllFilesFilter = 61452;
constexpr UINT kOpenTitle = 61453;

CMDIFrameWnd* mainFrame() {
    return AfxGetApp() ? dynamic_cast<CMDIFrameWnd*>(AfxGetApp()->m_pMainWnd) : nullptr;
}

}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, DocumentFactory document, FrameFactory frame,
                           ViewFactory view)
    : m_nIDResource(nIDResource),
      m_strDocStrings(LoadString(nIDResource)),
      m_makeDocument(std::move(document)),
      m_makeFrame(std::move(frame)),
      m_makeView(std::move(view)) {
    if (!FindMenuResource(nIDResource).empty()) m_nMenuShared = nIDResource;
    if (!FindAcceleratorResource(nIDResource).empty()) m_nAccelTable = nIDResource;
}

CDocTemplate::~CDocTemplate() {
    for (CDocument* d : m_docList) d->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(QString& text, DocStringIndex index) const {
    const QStringList fields = m_strDocStrings.split(u'\n');
    text = index < fields.size() ? fields[index] : QString();
    return !text.isEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) {
    m_docList.push_back(doc);
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
    std::erase(m_docList, doc);
    doc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const QString& path, CDocument*& match) const {
    match = nullptr;
    const QString full = QFileInfo(path).absoluteFilePath();
    for (CDocument* d : m_docList) {
        if (d->GetPathName().compare(full, Qt::CaseInsensitive) == 0) {
            match = d;
            return yesAlreadyOpen;
        }
    }
    QString ext;
    if (GetDocString(ext, filterExt) && path.endsWith(ext, Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CDocument* doc = m_makeDocument ? m_makeDocument() : nullptr;
    if (doc) AddDocument(doc);
    return doc;
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* doc) {
    CMDIFrameWnd* parent = mainFrame();
    if (!parent || !m_makeFrame || !m_makeView) return nullptr;
    CMDIChildWnd* frame = m_makeFrame();
    CView* view = m_makeView();
    doc->AddView(view);
    if (!frame->Create(parent, doc, view)) {
        doc->RemoveView(view);
        delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CMDIChildWnd* frame, CDocument* doc, BOOL bMakeVisible) {
    if (CView* view = frame->GetActiveView()) view->OnInitialUpdate();
    frame->OnUpdateFrameTitle();
    if (bMakeVisible) frame->ActivateFrame();
    (void)doc;
}

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
    QString name;
    if (!GetDocString(name, docName)) name = LoadString(kUntitled);
    doc->SetTitle(name + QString::number(++m_nUntitledCount));
}

CDocument* CDocTemplate::OpenDocumentFile(const QString& path, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (!doc) {
        AfxMessageBox(LoadString(kFailedToCreateEmpty));
        return nullptr;
    }
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a failed frame must not take the document with it
    CMDIChildWnd* frame = CreateNewFrame(doc);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        AfxMessageBox(LoadString(kFailedToCreateEmpty));
        delete doc;
        return nullptr;
    }
    if (path.isEmpty()) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            doc->OnCloseDocument();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            doc->OnCloseDocument();
            return nullptr;
        }
        doc->SetPathName(path);
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

CDocManager::~CDocManager() {
    // Documents still open when the program ends go with their templates.
    for (auto& t : m_templates) {
        const std::vector<CDocument*> docs = t->documents();
        for (CDocument* d : docs) d->OnCloseDocument();
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templates.emplace_back(pTemplate);
}

CDocument* CDocManager::OpenDocumentFile(const QString& path) {
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (auto& t : m_templates) {
        CDocument* open = nullptr;
        const auto match = t->MatchDocType(path, open);
        if (match == CDocTemplate::yesAlreadyOpen) {
            if (!open->views().empty())
                if (CMDIChildWnd* frame = open->views().front()->GetParentFrame())
                    frame->ActivateFrame();
            return open;
        }
        if (match > bestMatch) {
            bestMatch = match;
            best = t.get();
        }
    }
    return best ? best->OpenDocumentFile(path) : nullptr;
}

void CDocManager::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(QString());
}

void CDocManager::OnFileOpen() {
    QString name;
    if (DoPromptFileName(name, kOpenTitle, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        AfxGetApp()->OpenDocumentFile(name);
}

BOOL CDocManager::DoPromptFileName(QString& fileName, UINT nIDSTitle, DWORD lFlags,
                                   BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    QFileDialog dialog(nullptr, LoadString(nIDSTitle));
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(lFlags & OFN_OVERWRITEPROMPT));
    QStringList filters;
    for (auto& t : m_templates) {
        QString name, ext;
        if (t->GetDocString(name, CDocTemplate::filterName) &&
            t->GetDocString(ext, CDocTemplate::filterExt))
            filters << name;
    }
    filters << LoadString(kAllFilesFilter);
    dialog.setNameFilters(filters);
    if (pTemplate) {
        QString name;
        if (pTemplate->GetDocString(name, CDocTemplate::filterName)) dialog.selectNameFilter(name);
    }
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    if (InteractionService::runModal(dialog) != IDOK || dialog.selectedFiles().isEmpty())
        return FALSE;
    fileName = dialog.selectedFiles().front();
    return TRUE;
}

BOOL CDocManager::SaveAllModified() {
    for (auto& t : m_templates)
        for (CDocument* d : t->documents())
            if (!d->SaveModified()) return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL) {
    for (auto& t : m_templates) {
        const std::vector<CDocument*> docs = t->documents();
        for (CDocument* d : docs) d->OnCloseDocument();
    }
}

int CDocManager::GetOpenDocumentCount() const {
    int count = 0;
    for (const auto& t : m_templates) count += static_cast<int>(t->documents().size());
    return count;
}

}  // namespace framework
