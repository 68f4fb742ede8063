// Position arithmetic over documents with many fields: the template engine walks every field of a
// document with TerFindField and reads each one, so these calls set the speed of an elaboration.

#include "ter/ter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QWidget>

namespace {

ter::HWND documentWithFields(int fields) {
    ter::TerRegisterClass();
    ter::HWND hwnd = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, 1);
    for (int i = 0; i < fields; ++i) {
        ter::TerInsertText(hwnd, "Texto de relleno antes del campo ", FALSE);
        ter::TerInsertField(hwnd, QString("QNV:%1").arg(i, 8, 16, QChar('0')), "<Variable>", FALSE);
        ter::SetTerCursorAbsPos(hwnd, ter::GetTerCursorAbsPos(hwnd) + 12 + 10 + 2);
        if (i % 10 == 9) ter::TerInsertText(hwnd, "\r\n", FALSE);
    }
    return hwnd;
}

// Visits every field the way the template engine does: find first, then next, reading each.
void BM_WalkFields(benchmark::State& state) {
    ter::HWND hwnd = documentWithFields(static_cast<int>(state.range(0)));
    char name[100];
    for (auto _ : state) {
        int count = 0;
        for (BOOL found = ter::TerFindField(hwnd, ter::FIND_FIRST, "QNV:", 0, 0); found;
             found = ter::TerFindField(hwnd, ter::FIND_NEXT, "QNV:", 0, 0)) {
            count += ter::GetTerFieldText(hwnd, ter::kCurrentPosition, ter::FIELD_NAME, name,
                                          sizeof name) > 0;
        }
        benchmark::DoNotOptimize(count);
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_WalkFields)->Arg(100)->Arg(1000);

// Replaces every field by its value, as an elaboration does.
void BM_ReplaceFields(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ter::HWND hwnd = documentWithFields(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        while (ter::TerFindField(hwnd, ter::FIND_FIRST, "QNV:", 0, 0)) {
            ter::TerDeleteField(hwnd, FALSE);
            ter::TerInsertText(hwnd, "valor", FALSE);
        }
        state.PauseTiming();
        ter::DestroyTerWindow(hwnd);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceFields)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One field resolved the way the template engine's walk does it: select the whole field from the
// caret's absolute position, mark it when asked, replace it by its value, re-lay out without
// repaint.
void resolveField(ter::HWND hwnd, int index) {
    char name[100];
    char text[2046];
    const long nameLength =
        ter::GetTerFieldText(hwnd, ter::kCurrentPosition, ter::FIELD_NAME, name, sizeof name);
    const long textLength =
        ter::GetTerFieldText(hwnd, ter::kCurrentPosition, ter::FIELD_TEXT, text, sizeof text);
    ter::TerRefreshCursor(hwnd, TRUE);
    long start = 0;
    int column = ter::kAbsoluteColumn;
    ter::GetTerCursorPos(hwnd, &start, &column);
    ter::TerSelectRange(hwnd, start, ter::kAbsoluteColumn, start + nameLength + textLength + 2,
                        ter::kAbsoluteColumn, FALSE);
    ter::TerRepaint(hwnd, FALSE);
    if (index % 10 == 0) ter::SetTerCharStyle(hwnd, ter::kStyleSensitive, TRUE, FALSE);
    ter::TerDeleteField(hwnd, TRUE);
    ter::TerInsertText(hwnd, "valor", FALSE);
    ter::TerReformat(hwnd, FALSE);
}

// A field in the page header and one in the page footer, as a letterhead has them.
void addHeaderFooterFields(ter::HWND hwnd) {
    for (const BOOL header : {TRUE, FALSE}) {
        ter::TerEditHeaderFooter(hwnd, header, FALSE);
        ter::TerInsertText(hwnd, "Membrete ", FALSE);
        ter::TerInsertField(hwnd, header ? "QNV:FFFFFFF0" : "QNV:FFFFFFF1", "<Variable>", FALSE);
    }
    ter::TerRunCommand(hwnd, ter::ID_EDIT_HDR_FTR);
}

// A whole elaboration of a shown document: every field resolved, then one re-layout with
// repaint and the end of the bulk update. As the editor does it, the header and footer editing
// is on during the walk, so that the fields of the header and footer are reached too.
void elaborate(benchmark::State& state, bool headerFooter) {
    for (auto _ : state) {
        state.PauseTiming();
        ter::HWND hwnd = documentWithFields(static_cast<int>(state.range(0)));
        if (headerFooter) addHeaderFooterFields(hwnd);
        QWidget* widget = ter::TerWidget(hwnd);
        widget->resize(800, 600);
        widget->show();
        QApplication::processEvents();
        state.ResumeTiming();
        if (headerFooter) {
            ter::TerEditHeaderFooter(hwnd, TRUE, FALSE);
            ter::TerEditHeaderFooter(hwnd, FALSE, FALSE);
        }
        ter::TerMoveToBoundary(hwnd, 0, 0, FALSE);
        int index = 0;
        for (int mode = ter::FIND_FIRST; ter::TerFindField(hwnd, mode, "", 0, 0);
             mode = ter::FIND_NEXT)
            resolveField(hwnd, index++);
        if (headerFooter) ter::TerRunCommand(hwnd, ter::ID_EDIT_HDR_FTR);
        ter::TerReformat(hwnd, TRUE);
        ter::TerRepaint(hwnd, TRUE);
        ter::TerMoveToBoundary(hwnd, 0, 0, FALSE);
        ter::TerEndUpdate(hwnd);
        benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
        QApplication::processEvents();  // the one paint of the result
        state.PauseTiming();
        ter::DestroyTerWindow(hwnd);
        state.ResumeTiming();
    }
}

void BM_ElaborateFields(benchmark::State& state) {
    elaborate(state, false);
}
BENCHMARK(BM_ElaborateFields)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ElaborateFieldsWithHeaderFooter(benchmark::State& state) {
    elaborate(state, true);
}
BENCHMARK(BM_ElaborateFieldsWithHeaderFooter)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
