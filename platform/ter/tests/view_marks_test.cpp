// The marks the views draw for page breaks, pages and the header and footer areas, in the texts
// the host gave the control.

#include "fixture.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <utility>

namespace ter::testing {
namespace {

// A paint engine that keeps the texts drawn on it and nothing else.
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            default:
                return 1;
        }
    }

private:
    QSize m_size;
    mutable TextEngine m_engine;
};

class ViewMarks : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        TerWidget(hwnd)->show();
        const std::pair<int, const char*> texts[] = {{MSG_PAGE_BREAK, "Corte"},
                                                     {MSG_PAGE, "Hoja "},
                                                     {MSG_PAGE_HEADER, "Cabecera"},
                                                     {MSG_PAGE_FOOTER, "Base"}};
        for (const auto& [number, text] : texts)
            ASSERT_TRUE(SetTerMessageText(hwnd, number, QString::fromUtf8(text)));
        type("Primera página");
        ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_BREAK));
        type("Segunda página");
    }
    QStringList drawn() {
        QWidget* window = TerWidget(hwnd);
        TextDevice device(window->size());
        QPainter painter(&device);
        window->render(&painter);
        painter.end();
        return device.texts();
    }
};

TEST_F(ViewMarks, NormalViewLabelsThePageBreak) {
    const QStringList texts = drawn();
    EXPECT_TRUE(texts.contains("Corte")) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("Hoja 1"));
}

TEST_F(ViewMarks, PageViewLabelsPagesAndTheHeaderAndFooterWhileEdited) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    QStringList texts = drawn();
    EXPECT_TRUE(texts.contains("Hoja 1")) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("Cabecera"));
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    texts = drawn();
    EXPECT_TRUE(texts.contains("Cabecera")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Base"));
}

}  // namespace
}  // namespace ter::testing
