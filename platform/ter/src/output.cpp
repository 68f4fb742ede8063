// Output of the pages: printing through Qt Print Support and PDF through QPdfWriter, both from
// the same page layout as the screen.

#include "operations.h"
#include "page_layout.h"
#include "window.h"

#include "framework/interaction.h"
#include "ter/ter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace ter {

// The pages go to a file beside the target, which takes the target's place only when the job ends
// well: a failed export leaves the file that was there.
struct PdfJob {
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    int pages = 0;
};

namespace {

// A page's paper as the devices take it: the portrait size with the orientation.
QPageLayout pageLayoutOf(const PageSetup& page) {
    const double width = std::min(page.width, page.height) / 20.0;
    const double height = std::max(page.width, page.height) / 20.0;
    return QPageLayout(
        QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
        page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
}

// Draws the pages [first, last] on a device of `resolution` dots per inch; `next(page)` starts
// each page after the first on that page's paper.
template <typename NextPage>
void drawPages(PageLayout& layout, QPainter& painter, double resolution, int first, int last,
               NextPage next) {
    painter.save();
    painter.scale(resolution / 96.0, resolution / 96.0);
    for (int page = first; page <= last; ++page) {
        if (page > first) next(pageLayoutOf(layout.pageSetup(page)));
        layout.drawPage(painter, page);
    }
    painter.restore();
}

struct PdfInfo {
    QString title, author, subject, keywords, creator, producer;
};

// The writer's own document information holds only the title and the creator; the other texts
// reach the file through its XMP metadata, which then has to carry all of them.
QByteArray xmpOf(const PdfInfo& info) {
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n");
    const auto alt = [&](const char* tag, const QString& text) {
        if (!text.isEmpty())
            xmp += QStringLiteral(
                       "<dc:%1><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li>"
                       "</rdf:Alt></dc:%1>\n")
                       .arg(QLatin1String(tag), e(text));
    };
    const auto plain = [&](const char* tag, const QString& text) {
        if (!text.isEmpty())
            xmp += QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(tag), e(text));
    };
    alt("title", info.title);
    alt("description", info.subject);
    if (!info.author.isEmpty())
        xmp += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                   .arg(e(info.author));
    plain("pdf:Keywords", info.keywords);
    plain("pdf:Producer", info.producer);
    plain("xmp:CreatorTool", info.creator);
    xmp += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return xmp.toUtf8();
}

}  // namespace

BOOL SetTerPrinter(HWND hwnd, const QString& device, const QString& driver, const QString& port,
                   const void*) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setPrinter({device, driver, port});
    return TRUE;
}

BOOL SetTerPrintMode(HWND hwnd, BOOL on) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setPrintMode(on);
    return TRUE;
}

BOOL TerPrintPage(HWND hwnd, HDC dc, const RECT& rect, int page, BOOL) {
    TerWindow* window = control(hwnd);
    if (!window || !dc || !dc->isActive()) return FALSE;
    PageLayout& layout = window->layout();
    if (page < 0 || page >= layout.pageCount()) return FALSE;
    const QSizeF paper = layout.paperSize(page);
    dc->save();
    dc->translate(rect.left, rect.top);
    dc->scale((rect.right - rect.left) / paper.width(), (rect.bottom - rect.top) / paper.height());
    layout.drawPage(*dc, page);
    dc->restore();
    return TRUE;
}

namespace {

// Every page on the printer, each on its own paper; false when the printer would not start.
bool printOn(TerWindow& window, QPrinter& printer) {
    printer.setFullPage(true);
    PageLayout& layout = window.layout();
    printer.setPageLayout(pageLayoutOf(layout.pageSetup(0)));
    QPainter painter;
    window.setPrinting(true);
    const bool begun = painter.begin(&printer);
    if (begun) {
        drawPages(layout, painter, printer.resolution(), 0, layout.pageCount() - 1,
                  [&](const QPageLayout& paper) {
                      printer.setPageLayout(paper);
                      printer.newPage();
                  });
        painter.end();
    }
    window.setPrinting(false);
    return begun;
}

}  // namespace

BOOL TerPrint(HWND hwnd, BOOL) {
    TerWindow* window = control(hwnd);
    return window && printPages(*window);
}

bool printPages(TerWindow& window) {
    QPrinter printer(QPrinter::HighResolution);
    if (!window.printer().device.isEmpty()) printer.setPrinterName(window.printer().device);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return false;
    return printOn(window, printer);
}

bool previewPages(TerWindow& window) {
    QPrinter printer(QPrinter::HighResolution);
    if (!window.printer().device.isEmpty()) printer.setPrinterName(window.printer().device);
    QPrintPreviewDialog preview(&printer, &window);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &window,
                     [&window](QPrinter* shown) { printOn(window, *shown); });
    framework::InteractionService::runModal(preview);
    return true;
}

BOOL TerPrintInProgress(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window && window->printing();
}

HPDF TerPdfBegin(const QString& file, const QString& title, const QString& author,
                 const QString& subject, const QString& keywords, const QString& creator,
                 const QString& producer, const QString&, int) {
    if (file.isEmpty()) return nullptr;
    auto job = std::make_unique<PdfJob>();
    job->file = std::make_unique<QSaveFile>(file);
    if (!job->file->open(QIODevice::WriteOnly)) return nullptr;
    job->writer = std::make_unique<QPdfWriter>(job->file.get());
    job->writer->setResolution(1200);
    job->writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!title.isEmpty()) job->writer->setTitle(title);
    if (!creator.isEmpty()) job->writer->setCreator(creator);
    if (!author.isEmpty() || !subject.isEmpty() || !keywords.isEmpty() || !producer.isEmpty())
        job->writer->setDocumentXmpMetadata(
            xmpOf({title, author, subject, keywords, creator, producer}));
    return job.release();
}

BOOL TerPdfRender(HWND hwnd, HPDF pdf, int page) {
    TerWindow* window = control(hwnd);
    if (!window || !pdf) return FALSE;
    PageLayout& layout = window->layout();
    const int first = page < 0 ? 0 : page;
    const int last = page < 0 ? layout.pageCount() - 1 : page;
    if (first >= layout.pageCount()) return FALSE;
    pdf->writer->setPageLayout(pageLayoutOf(layout.pageSetup(first)));
    if (!pdf->painter) {
        pdf->painter = std::make_unique<QPainter>();
        if (!pdf->painter->begin(pdf->writer.get())) return FALSE;
    } else if (!pdf->writer->newPage()) {
        return FALSE;
    }
    drawPages(layout, *pdf->painter, pdf->writer->resolution(), first, last,
              [&](const QPageLayout& paper) {
                  pdf->writer->setPageLayout(paper);
                  pdf->writer->newPage();
              });
    pdf->pages += last - first + 1;
    return TRUE;
}

BOOL TerPdfEnd(HPDF pdf) {
    if (!pdf) return FALSE;
    std::unique_ptr<PdfJob> job(pdf);
    const bool ended = !job->painter || job->painter->end();
    job->painter.reset();
    job->writer.reset();
    if (!ended || job->pages == 0) {
        job->file->cancelWriting();
        return FALSE;
    }
    return job->file->commit();
}

}  // namespace ter
