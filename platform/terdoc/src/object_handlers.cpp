#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <utility>

#include "terdoc/objects.h"
#include "terdoc/properties.h"

namespace terdoc {

namespace {

QFont fontOf(QTextDocument* document, const QTextFormat& format) {
    return format.toCharFormat().font().resolve(document->defaultFont());
}

// The resolution the layout measures text at: its own device's, else the screen's.
double layoutDpi(QTextDocument* document) {
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        return device->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// A field shows its visible text in its own character format; the layout treats it as one
// inline object, so the caret steps over it.
class FieldHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        // Every edit lays its paragraph out again; measuring each of its fields anew would be
        // most of the cost of an edit.
        const QFont font = fontOf(document, format);
        const QString text = format.stringProperty(kFieldTextProperty);
        const std::pair<QFont, QString> key(font, text);
        auto known = m_sizes.constFind(key);
        if (known != m_sizes.constEnd()) return known.value();
        if (m_sizes.size() > 4096) m_sizes.clear();
        const QFontMetricsF metrics(font);
        return *m_sizes.insert(key, {metrics.horizontalAdvance(text), metrics.height()});
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        painter->save();
        // The layout measured the text at its own resolution; a printer or PDF painter draws in
        // layout units through its transform, so the points are given for that resolution.
        const QFont font = fontOf(document, format);
        QFont deviceFont = font;
        if (font.pointSizeF() > 0 && painter->device())
            deviceFont.setPointSizeF(font.pointSizeF() * layoutDpi(document) /
                                     painter->device()->logicalDpiY());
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
                          format.stringProperty(kFieldTextProperty));
        painter->restore();
    }

private:
    QHash<std::pair<QFont, QString>, QSizeF> m_sizes;
};

// A footnote's anchor takes no room: its reference mark is ordinary text before it.
class FootnoteHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 1}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

}  // namespace

void registerObjectHandlers(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->registerHandler(kFieldObject, new FieldHandler(&document));
    layout->registerHandler(kFootnoteObject, new FootnoteHandler(&document));
}

}  // namespace terdoc

#include "object_handlers.moc"
