#include "object_handlers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QObject>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

#include "terdoc/objects.h"
#include "terdoc/properties.h"

namespace terdoc {

namespace {

// A field shows its visible text in its own character format; the layout treats it as one
// inline object, so the caret steps over it.
class FieldHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QFontMetricsF metrics(font(document, format));
        return {metrics.horizontalAdvance(format.stringProperty(kFieldTextProperty)),
                metrics.height()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        painter->save();
        painter->setFont(font(document, format));
        const QTextCharFormat chars = format.toCharFormat();
        if (chars.foreground().style() != Qt::NoBrush) painter->setPen(chars.foreground().color());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          format.stringProperty(kFieldTextProperty));
        painter->restore();
    }

private:
    static QFont font(QTextDocument* document, const QTextFormat& format) {
        QFont f = format.toCharFormat().font();
        return f.resolve(document->defaultFont());
    }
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
