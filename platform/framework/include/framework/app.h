#pragma once
// The application object: its profile in the registry, the recent-file list, the document
// manager, the shell command of the command line, the idle step and the message pump.

#include "framework/cmdtarget.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace registry {
class Profile;
}

namespace framework {

class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CFrameWnd;

// The recent-file list, kept in the profile section "Recent File List" as "File1".."FileN".
class CRecentFileList {
public:
    CRecentFileList(registry::Profile* profile, int size);
    void Add(const QString& path);  // to the top, without duplicates (compared ignoring case)
    void Remove(int index);
    int GetSize() const { return m_size; }
    const QStringList& files() const { return m_files; }
    void ReadList();
    void WriteList() const;

private:
    registry::Profile* m_profile;
    int m_size;
    QStringList m_files;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const QString& appName);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // InitInstance, then the event loop, then ExitInstance; the process's exit status.
    int Run();

    // The profile lives under Software\<company>\<application>.
    void SetRegistryKey(const QString& company);
    registry::Profile* profile() const { return m_profile.get(); }
    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& def = QString()) const;
    int GetProfileInt(const QString& section, const QString& entry, int def) const;
    BOOL WriteProfileString(const QString& section, const QString& entry, const QString& value);
    BOOL WriteProfileInt(const QString& section, const QString& entry, int value);
    // Reads the recent-file list of `maxMRU` entries.
    void LoadStdProfileSettings(int maxMRU = 4);
    virtual void AddToRecentFileList(const QString& path);
    CRecentFileList* recentFiles() const { return m_pRecentFileList.get(); }

    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocManager* m_pDocManager = nullptr;  // owned; created by AddDocTemplate when still null
    CFrameWnd* m_pMainWnd = nullptr;       // owned
    QString m_pszAppName;
    QString m_pszExeName;

    virtual CDocument* OpenDocumentFile(const QString& path);
    void OnFileNew();
    void OnFileOpen();
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // Shell "open", "print" and "printto" commands: [open("path")] and the like.
    virtual BOOL OnDDECommand(const QString& command);
    // New, open, print, print-to, DDE, unregister; false ends the program.
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // Undoes the document-type registration (the unregister switch).
    virtual void UnregisterShellFileTypes() {}

    // Idle processing: count 0 updates the main frame's bars. True while there is more to do.
    virtual BOOL OnIdle(LONG lCount);
    // Runs OnIdle with increasing counts until it reports nothing left.
    void RunIdle();
    // Handles the events waiting now; false once the program was told to quit.
    BOOL PumpMessage(int maxWaitMs = 0);

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    std::unique_ptr<registry::Profile> m_profile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    bool m_idleNeeded = true;
    QMetaObject::Connection m_idleConnections[2];
};

CWinApp* AfxGetApp();
// Ends the event loop with `code`; PumpMessage reports it from then on.
void AfxPostQuitMessage(int code);
bool AfxQuitPosted();

}  // namespace framework
