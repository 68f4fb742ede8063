#include "framework/app.h"

#include "framework/commandline.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "registry/profile.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QRegularExpression>

namespace framework {
namespace {

CWinApp* g_app = nullptr;
bool g_quitPosted = false;
const QString kRecentSection = QStringLiteral("Recent File List");

}  // namespace

CWinApp* AfxGetApp() {
    return g_app;
}

void AfxPostQuitMessage(int code) {
    g_quitPosted = true;
    QCoreApplication::exit(code);
}

bool AfxQuitPosted() {
    return g_quitPosted;
}

CRecentFileList::CRecentFileList(registry::Profile* profile, int size)
    : m_profile(profile), m_size(size) {}

void CRecentFileList::Add(const QString& path) {
    for (int i = 0; i < m_files.size(); ++i)
        if (m_files[i].compare(path, Qt::CaseInsensitive) == 0) m_files.removeAt(i--);
    m_files.prepend(path);
    while (m_files.size() > m_size) m_files.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_files.size()) m_files.removeAt(index);
}

void CRecentFileList::ReadList() {
    m_files.clear();
    if (!m_profile) return;
    for (int i = 1; i <= m_size; ++i) {
        const QString f =
            m_profile->GetProfileString(kRecentSection, QStringLiteral("File%1").arg(i));
        if (!f.isEmpty()) m_files.append(f);
    }
}

void CRecentFileList::WriteList() const {
    if (!m_profile) return;
    for (int i = 1; i <= m_size; ++i)
        m_profile->WriteProfileString(kRecentSection, QStringLiteral("File%1").arg(i),
                                      i <= m_files.size() ? m_files[i - 1] : QString());
}

CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName) {
    g_app = this;
    g_quitPosted = false;
    m_pszExeName = QCoreApplication::applicationFilePath();
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_APP_EXIT, [this] {
        if (m_pMainWnd) m_pMainWnd->close();
    });
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](UINT id) {
        const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
        if (!m_pRecentFileList || index >= m_pRecentFileList->files().size()) return;
        if (!OpenDocumentFile(m_pRecentFileList->files()[index])) m_pRecentFileList->Remove(index);
    });
    // The idle step runs when the event loop has nothing left, after it handled something.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        m_idleConnections[0] = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                                                [this] { m_idleNeeded = true; });
        m_idleConnections[1] =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
                if (!m_idleNeeded) return;
                m_idleNeeded = false;
                RunIdle();
            });
    }
}

CWinApp::~CWinApp() {
    for (const auto& c : m_idleConnections) QObject::disconnect(c);
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    delete m_pDocManager;
    if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
    int code = 0;
    if (InitInstance()) code = QApplication::exec();
    const int exitCode = ExitInstance();
    return code != 0 ? code : exitCode;
}

void CWinApp::SetRegistryKey(const QString& company) {
    m_profile = std::make_unique<registry::Profile>(company, m_pszAppName);
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry,
                                  const QString& def) const {
    return m_profile ? m_profile->GetProfileString(section, entry, def) : def;
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int def) const {
    return m_profile ? m_profile->GetProfileInt(section, entry, def) : def;
}

BOOL CWinApp::WriteProfileString(const QString& section, const QString& entry,
                                 const QString& value) {
    return m_profile && m_profile->WriteProfileString(section, entry, value);
}

BOOL CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value) {
    return m_profile && m_profile->WriteProfileInt(section, entry, value);
}

void CWinApp::LoadStdProfileSettings(int maxMRU) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(m_profile.get(), maxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(const QString& path) {
    if (!m_pRecentFileList) return;
    m_pRecentFileList->Add(path);
    m_pRecentFileList->WriteList();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!m_pDocManager) m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const QString& path) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(path) : nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
    if (m_pDocManager) m_pDocManager->OnFileOpen();
}

BOOL CWinApp::SaveAllModified() {
    return !m_pDocManager || m_pDocManager->SaveAllModified();
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::OnDDECommand(const QString& command) {
    static const QRegularExpression form(
        QStringLiteral(R"re(^\s*\[\s*(open|print|printto)\s*\(\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(command);
    if (!m.hasMatch()) return FALSE;
    CDocument* doc = OpenDocumentFile(m.captured(2));
    if (!doc) return FALSE;
    if (m.captured(1).compare(QLatin1String("open"), Qt::CaseInsensitive) == 0) return TRUE;
    if (!doc->views().empty())
        doc->views().front()->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
    doc->OnCloseDocument();
    return TRUE;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr)) OnFileNew();
            return m_pDocManager == nullptr || m_pDocManager->GetOpenDocumentCount() > 0;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(info.m_strFileName) != nullptr;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo: {
            CDocument* doc = OpenDocumentFile(info.m_strFileName);
            if (doc) {
                if (!doc->views().empty())
                    doc->views().front()->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
                doc->OnCloseDocument();
            }
            return FALSE;  // printing from the shell ends the program
        }
        case CCommandLineInfo::AppUnregister:
            UnregisterShellFileTypes();
            return FALSE;
        case CCommandLineInfo::FileDDE:  // the shell's commands arrive through OnDDECommand
        default:
            return TRUE;
    }
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount == 0 && m_pMainWnd) m_pMainWnd->OnUpdateCmdUI();
    return lCount < 1;
}

void CWinApp::RunIdle() {
    LONG count = 0;
    while (OnIdle(count++)) {
    }
}

BOOL CWinApp::PumpMessage(int maxWaitMs) {
    if (g_quitPosted) return FALSE;
    if (maxWaitMs > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, maxWaitMs);
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !g_quitPosted;
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchOwn(nID, nCode, pCmdUI);
}

}  // namespace framework
