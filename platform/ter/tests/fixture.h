#pragma once
// A control window for each test, driven through its entry points only.

#include "ter/ter.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollArea>
#include <QWidget>

#include <string>

namespace ter::testing {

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
    // The page view, shown, as the user sees it.
    QWidget* shownPageView() {
        TerWidget(hwnd)->show();
        QWidget* view = TerWidget(hwnd)->findChild<QScrollArea*>()->widget();
        QApplication::processEvents();
        return view;
    }

    HWND hwnd = nullptr;
};

}  // namespace ter::testing
