#pragma once
// Documents and views. A document holds the data, its path, title and modified flag, and the
// views that show it; a view is a widget inside a frame that routes commands to its document.

#include "framework/cmdtarget.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;
class QPrinter;

namespace framework {

class CArchive;
class CDocTemplate;
class CMDIChildWnd;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    const QString& GetPathName() const { return m_strPathName; }
    // Also sets the title to the file's name and, when asked, adds the file to the recent list.
    virtual void SetPathName(const QString& path, BOOL bAddToMRU = TRUE);
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& title);
    BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    const std::vector<CView*>& views() const { return m_viewList; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    void UpdateAllViews(CView* sender, long hint = 0);

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const QString& path);
    virtual BOOL OnSaveDocument(const QString& path);
    // Closes every frame of the document, then deletes it when m_bAutoDelete is set.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive&) {}
    // Asks to save a modified document: true when it may close.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CMDIChildWnd* frame);
    // Save (empty path: ask for one); bReplace makes it the document's path.
    virtual BOOL DoSave(const QString& path, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    // Shows the framework's message for a failed load or save.
    virtual void ReportSaveLoadException(const QString& path, bool saving, UINT defaultMessage);

    QString m_strPathName;
    QString m_strTitle;

private:
    friend class CDocTemplate;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
};

// Pages and the printer of one print run or preview.
struct CPrintInfo {
    QPrinter* m_pPrinter = nullptr;
    BOOL m_bDirect = FALSE;   // no print dialog
    BOOL m_bPreview = FALSE;  // drawn for the preview window
    // The pages the print dialog offers; the run prints m_nFromPage to m_nToPage.
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
    UINT m_nFromPage = 1;
    UINT m_nToPage = 0xFFFF;
    UINT m_nCurPage = 1;
    BOOL m_bContinuePrinting = TRUE;
    QRect m_rectDraw;
    void SetMinPage(UINT page) { m_nMinPage = m_nFromPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = m_nToPage = page; }
    UINT GetMaxPage() const { return m_nMaxPage; }
};

class CView : public QWidget, public CCmdTarget {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CMDIChildWnd* GetParentFrame() const;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, long hint);
    virtual void OnDraw(QPainter* painter);
    // Called when the frame makes this view active or inactive.
    virtual void OnActivateView(BOOL bActivate, CView* activated, CView* deactivated);

    // Printing: the framework's print loop calls these in order.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(QPainter* painter, CPrintInfo* info);
    // Before each page (m_nCurPage) is started: the first one before the painter begins, the
    // others before the printer's new page, so that a change of the printer's page layout
    // made here applies to that page.
    virtual void OnPrepareDC(QPainter* painter, CPrintInfo* info);
    virtual void OnPrint(QPainter* painter, CPrintInfo* info);
    virtual void OnEndPrinting(QPainter* painter, CPrintInfo* info);
    // Shows the print dialog (pages m_nMinPage to m_nMaxPage, one copy) unless the print is
    // direct or a preview; false when cancelled. The pages chosen go to m_nFromPage, m_nToPage.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // Prints every page to the printer of `info`.
    BOOL PrintPages(CPrintInfo* info);

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

}  // namespace framework
