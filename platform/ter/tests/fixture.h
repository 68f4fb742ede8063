#pragma once
// A control window for each test, driven through its entry points only.

#include "ter/ter.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

namespace ter::testing {

// The document as RTF, and an RTF document loaded as the view hands it over: one byte longer,
// terminated.
inline QByteArray saveRtf(HWND hwnd) {
    SetTerSaveFormat(hwnd, SAVE_RTF);
    long length = 0;
    HGLOBAL block = TerSaveToMemory(hwnd, &length);
    SetTerSaveFormat(hwnd, SAVE_DEFAULT);
    if (!block) return {};
    const QByteArray bytes(static_cast<const char*>(GlobalLock(block)), int(length));
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

inline BOOL loadRtf(HWND hwnd, const QByteArray& bytes) {
    HGLOBAL block = GlobalAlloc(std::size_t(bytes.size()) + 1);
    std::memcpy(GlobalLock(block), bytes.constData(), std::size_t(bytes.size()));
    GlobalUnlock(block);
    SetTerSaveFormat(hwnd, SAVE_RTF);
    const BOOL ok = TerLoadFromMemory(hwnd, block, long(bytes.size()), "", TRUE);
    SetTerSaveFormat(hwnd, SAVE_DEFAULT);
    GlobalFree(block);
    return ok;
}

// The whole document as a PDF file.
inline QString exportPdf(HWND hwnd, const QString& file) {
    HPDF pdf = TerPdfBegin(file, "", "", "", "", "", "", "", 1);
    EXPECT_NE(pdf, nullptr);
    EXPECT_TRUE(TerPdfRender(hwnd, pdf, -1));
    EXPECT_TRUE(TerPdfEnd(pdf));
    return file;
}

// What a command-line tool (pdfinfo, pdftotext) prints. A tool that cannot start, does not end
// or ends in error fails the test: its empty output would otherwise compare equal to another.
inline QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(' ').toStdString()
                      << " failed: " << process.errorString().toStdString() << ' '
                      << QString::fromUtf8(process.readAllStandardError()).toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF with their page (from 0) and box, as pdftotext -bbox gives them.
struct PdfWord {
    int page;
    QRectF box;  // in points
    QString text;
};

inline std::vector<PdfWord> pdfWords(const QString& file) {
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, "-"});
    static const QRegularExpression pattern(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = -1;
    for (auto it = pattern.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({page, QRectF(topLeft, bottomRight), match.captured(5)});
    }
    return words;
}

class TerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TerRegisterClass());
        hwnd = CreateTerWindow(kTerClassName, kTerWindowStyle, nullptr, kFirstPaneId);
        ASSERT_NE(hwnd, nullptr);
        TerWidget(hwnd)->resize(800, 600);
    }
    void TearDown() override { DestroyTerWindow(hwnd); }

    std::string fieldItem(long position, int item) {
        char buffer[2046] = {};
        GetTerFieldText(hwnd, position, item, buffer, sizeof buffer);
        return buffer;
    }
    std::string selectedText() {
        long length = 0;
        HGLOBAL block = GetTerSelectedText(hwnd, &length);
        if (!block) return {};
        std::string text(static_cast<const char*>(GlobalLock(block)));
        GlobalUnlock(block);
        GlobalFree(block);
        return text;
    }
    std::string allText() {
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        std::string text = selectedText();
        TerDeselect(hwnd, FALSE);
        return text;
    }
    void type(const QString& text) { ASSERT_TRUE(TerInsertText(hwnd, text, FALSE)); }
    // A point of one of the control's views in the control's client coordinates, which the
    // notifications and TerPointToLineCol use.
    QPoint client(const QWidget* view, QPoint point) { return view->mapTo(TerWidget(hwnd), point); }
    // The page view (the widget that draws the pages).
    QWidget* pageView() { return TerWidget(hwnd)->findChild<QScrollArea*>()->widget(); }
    // The page view, shown, as the user sees it.
    QWidget* shownPageView() {
        TerWidget(hwnd)->show();
        QWidget* view = pageView();
        QApplication::processEvents();
        return view;
    }

    HWND hwnd = nullptr;
};

}  // namespace ter::testing
