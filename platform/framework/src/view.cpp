#include "framework/document.h"

#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace framework {
namespace {

constexpr UINT kPrintFailed = 61445;

}  // namespace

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
void CView::OnPrepareDC(QPainter*, CPrintInfo*) {}
void CView::OnPrint(QPainter* painter, CPrintInfo*) {
    OnDraw(painter);
}
void CView::OnEndPrinting(QPainter*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    if (info->m_bDirect || info->m_bPreview) return TRUE;
    QPrinter* printer = info->m_pPrinter;
    printer->setCopyCount(1);
    printer->setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(printer, this);
    dialog.setMinMax(static_cast<int>(info->m_nMinPage), static_cast<int>(info->m_nMaxPage));
    if (InteractionService::runModal(dialog) != IDOK) return FALSE;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        info->m_nFromPage = static_cast<UINT>(printer->fromPage());
        info->m_nToPage = static_cast<UINT>(printer->toPage());
    }
    return TRUE;
}

BOOL CView::PrintPages(CPrintInfo* info) {
    QPainter painter;
    info->m_nCurPage = info->m_nFromPage;
    OnPrepareDC(&painter, info);
    if (!painter.begin(info->m_pPrinter)) return FALSE;
    OnBeginPrinting(&painter, info);
    for (info->m_nCurPage = info->m_nFromPage;
         info->m_nCurPage <= info->m_nToPage && info->m_bContinuePrinting; ++info->m_nCurPage) {
        if (info->m_nCurPage != info->m_nFromPage) {
            OnPrepareDC(&painter, info);
            info->m_pPrinter->newPage();
        }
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
