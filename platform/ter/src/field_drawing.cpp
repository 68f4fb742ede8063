#include "field_drawing.h"

#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace ter {

namespace {

QFont fontOf(QTextDocument* document, const QTextFormat& format) {
    return format.toCharFormat().font().resolve(document->defaultFont());
}

// A field shows its visible text in its own character format.
class FieldDrawing : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QFontMetricsF metrics(fontOf(document, format));
        return {metrics.horizontalAdvance(format.stringProperty(terdoc::kFieldTextProperty)),
                metrics.height()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        painter->save();
        // The layout measured the text at 96 dots per inch; a printer or PDF painter draws in
        // layout units through its transform, so the font is sized for that, not for its device.
        const QFont font = fontOf(document, format);
        QFont deviceFont = font;
        if (font.pointSizeF() > 0 && painter->device())
            deviceFont.setPointSizeF(font.pointSizeF() * 96.0 / painter->device()->logicalDpiY());
        painter->setFont(deviceFont);
        const QTextCharFormat chars = format.toCharFormat();
        if (chars.background().style() != Qt::NoBrush) painter->fillRect(rect, chars.background());
        if (chars.foreground().style() != Qt::NoBrush) painter->setPen(chars.foreground().color());
        // Drawn from its baseline and unclipped: a device with other font metrics (the PDF) must
        // not cut the last letter off.
        const QFontMetricsF metrics(font);
        const double baseline =
            rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
        painter->drawText(QPointF(rect.left(), baseline),
                          format.stringProperty(terdoc::kFieldTextProperty));
        painter->restore();
    }
};

// A footnote's anchor takes no room: its mark is ordinary text before it.
class AnchorDrawing : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 1}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

}  // namespace

void registerFieldDrawing(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->registerHandler(terdoc::kFieldObject, new FieldDrawing(&document));
    layout->registerHandler(terdoc::kFootnoteObject, new AnchorDrawing(&document));
}

}  // namespace ter

#include "field_drawing.moc"
