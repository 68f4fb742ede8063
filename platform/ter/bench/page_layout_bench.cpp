// Laying out the pages again, as the page view, the page count and every output do after a
// change: a document of some twenty pages, with frames that its text flows round; typing in the
// page view, where the pages follow the edit; and a PDF of some two hundred pages.

#include "ter/ter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstring>

namespace {

ter::HWND documentWithFrames(int frames) {
    ter::TerRegisterClass();
    ter::HWND hwnd = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, 1);
    for (int i = 0; i < 400; ++i)
        ter::TerInsertText(hwnd,
                           "Párrafo de relleno con palabras bastantes para ocupar dos líneas "
                           "de la página, como las de un informe corriente.\r\n",
                           FALSE);
    for (int i = 0; i < frames; ++i) {
        ter::SetTerCursorAbsPos(hwnd, 2000L * i);
        ter::TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE);
        ter::TerInsertText(hwnd, "Recuadro", FALSE);
        ter::SetTerFramePos(hwnd, i + 1, i % 2 ? 5958 : 0, 1440, 2880, 1440);
    }
    return hwnd;
}

void BM_LayOutPages(benchmark::State& state) {
    ter::HWND hwnd = documentWithFrames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ter::TerReformat(hwnd, FALSE);
        benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_LayOutPages)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A key typed in the middle of the document in the page view, and the pages it leaves.
void BM_TypeInPageView(benchmark::State& state) {
    ter::HWND hwnd = documentWithFrames(0);
    ter::TerRunCommand(hwnd, ter::ID_PAGE_MODE);
    ter::SetTerCursorAbsPos(hwnd, 20000L);
    benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    QWidget* view = ter::TerWidget(hwnd)->findChild<QScrollArea*>()->widget();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(view, &key);
        benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_TypeInPageView)->Unit(benchmark::kMillisecond);

// About two hundred pages as another word processor writes a report: headings, paragraphs with
// spacing, a table on every page.
QByteArray longReport() {
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Liberation Serif;}{\f1 Liberation Sans;}})";
    for (int page = 0; page < 200; ++page) {
        rtf += R"(\pard\sb240\sa120\b\f1\fs28 Cap\'edtulo )" + QByteArray::number(page + 1) +
               R"(\b0\par)";
        for (int p = 0; p < 12; ++p)
            rtf += R"(\pard\sa120\f0\fs24 El informe sigue con un p\'e1rrafo de texto corrido que )"
                   R"(ocupa varias l\'edneas de la p\'e1gina, con palabras como file, office y )"
                   R"(flow, y otras tantas para que la l\'ednea llegue al margen derecho.\par)";
        for (int r = 0; r < 3; ++r)
            rtf += R"(\trowd\cellx3000\cellx6000\cellx9000\pard\intbl\f0\fs20 Celda uno\cell )"
                   R"(Celda dos\cell Celda tres\cell\row)";
    }
    return rtf + "}";
}

void BM_ExportPdf(benchmark::State& state) {
    ter::TerRegisterClass();
    ter::HWND hwnd = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, 1);
    const QByteArray rtf = longReport();
    ter::HGLOBAL block = ter::GlobalAlloc(std::size_t(rtf.size()) + 1);
    std::memcpy(ter::GlobalLock(block), rtf.constData(), std::size_t(rtf.size()));
    ter::GlobalUnlock(block);
    ter::SetTerSaveFormat(hwnd, ter::SAVE_RTF);
    ter::TerLoadFromMemory(hwnd, block, long(rtf.size()), "", TRUE);
    ter::GlobalFree(block);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("informe.pdf"));
    state.counters["pages"] = ter::TerGetPageCount(hwnd);
    for (auto _ : state) {
        if (state.range(0)) ter::TerReformat(hwnd, FALSE);  // the pages laid out anew, too
        ter::HPDF pdf = ter::TerPdfBegin(file, "", "", "", "", "", "", "", 1);
        ter::TerPdfRender(hwnd, pdf, -1);
        ter::TerPdfEnd(pdf);
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_ExportPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
