#pragma once
// Document templates and the document manager. A template ties a resource number (its document
// strings, menu and accelerators) to the document, frame and view it creates; the manager keeps
// the templates in order and runs New, Open and the file dialog.

#include "framework/cmdtarget.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace framework {

class CDocument;
class CMDIChildWnd;
class CView;

class CDocTemplate : public CCmdTarget {
public:
    // The seven fields of a document string, separated by newlines.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    using DocumentFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CMDIChildWnd*()>;
    using ViewFactory = std::function<CView*()>;

    // Loads the document string, menu and accelerator table of `nIDResource`.
    CDocTemplate(UINT nIDResource, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    // False (and an empty text) when the field is missing.
    BOOL GetDocString(QString& text, DocStringIndex index) const;
    // The shared menu and accelerators of the template's frames; 0 when none was loaded.
    UINT m_nMenuShared = 0;
    UINT m_nAccelTable = 0;

    const std::vector<CDocument*>& documents() const { return m_docList; }
    void AddDocument(CDocument* doc);
    void RemoveDocument(CDocument* doc);

    virtual Confidence MatchDocType(const QString& path, CDocument*& match) const;
    // Empty path: a new untitled document. Null on failure (the message was shown).
    virtual CDocument* OpenDocumentFile(const QString& path, BOOL bMakeVisible = TRUE);
    CDocument* CreateNewDocument();
    CMDIChildWnd* CreateNewFrame(CDocument* doc);
    void InitialUpdateFrame(CMDIChildWnd* frame, CDocument* doc, BOOL bMakeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc);

private:
    UINT m_nIDResource;
    QString m_strDocStrings;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<CDocument*> m_docList;
    UINT m_nUntitledCount = 0;
};

using CMultiDocTemplate = CDocTemplate;

// Flags of the file dialog.
enum : DWORD {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_FILEMUSTEXIST = 0x1000,
};

class CDocManager {
public:
    virtual ~CDocManager();

    // The manager owns its templates; they keep the order in which they were added.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& templates() const { return m_templates; }

    virtual CDocument* OpenDocumentFile(const QString& path);
    virtual void OnFileNew();
    virtual void OnFileOpen();
    // The program's open or save dialog; true when the user confirmed, with the chosen name.
    virtual BOOL DoPromptFileName(QString& fileName, UINT nIDSTitle, DWORD lFlags,
                                  BOOL bOpenFileDialog, CDocTemplate* pTemplate);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

}  // namespace framework
