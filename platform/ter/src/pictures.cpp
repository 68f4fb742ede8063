// Pictures: inserted from files and the clipboard, kept by the document model in their own bytes,
// and reported and sized in the pixels of the view that shows them, at its zoom.

#include "page_layout.h"
#include "page_view.h"
#include "window.h"

#include "framework/filedialog.h"
#include "framework/interaction.h"
#include "operations.h"
#include "ter/ter.h"
#include "terdoc/objects.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace ter {

namespace {

// Clipboard formats of TerPastePicture.
constexpr int CF_BITMAP = 2;
constexpr int CF_METAFILEPICT = 3;
constexpr int CF_DIB = 8;
constexpr int CF_ENHMETAFILE = 14;

terdoc::PictureType pictureType(const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") return terdoc::PictureType::Jpeg;
    if (format == "bmp") return terdoc::PictureType::Bmp;
    if (format == "gif") return terdoc::PictureType::Gif;
    return terdoc::PictureType::Png;
}

// Pictures are kept by the document model in their own bytes; formats that the model does not
// keep are stored as PNG.
int insertImage(TerWindow& window, QByteArray data, QByteArray format, BOOL repaint) {
    QImage image = QImage::fromData(data);
    if (image.isNull() || !window.editable()) return 0;
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "bmp" &&
        format != "gif") {
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        format = "png";
    }
    QTextCursor cursor = window.cursor();
    if (cursor.hasSelection() && !window.deleteSelectionChecked(cursor)) return 0;
    terdoc::Picture picture;
    picture.type = pictureType(format);
    picture.data = data;
    picture.sourceWidth = image.width();
    picture.sourceHeight = image.height();
    picture.width = pixelsToTwips(image.width());
    picture.height = pixelsToTwips(image.height());
    const int id = window.model().addPicture(picture);
    if (window.document() != window.body()) {
        window.document()->addResource(QTextDocument::ImageResource,
                                       QUrl(terdoc::pictureResourceName(id)), image);
    }
    window.model().insertPicture(cursor, id);
    window.setCursor(cursor);
    if (repaint) window.repaintNow();
    return id;
}

// The character of a picture, as a cursor selecting it.
bool findPicture(TerWindow& window, int id, QTextCursor* found) {
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (terdoc::pictureIdOf(fragment.charFormat()) != id) continue;
            *found = QTextCursor(window.document());
            found->setPosition(fragment.position());
            found->setPosition(fragment.position() + 1, QTextCursor::KeepAnchor);
            return true;
        }
    }
    return false;
}

double zoomOf(const TerWindow& window) {
    return window.zoom() / 100.0;
}

// The box of an inline object of `size` at a position of a document, in its layout: the object
// stands on its line's baseline.
QRectF inlineBox(const QTextDocument& document, int position, QSizeF size) {
    const QTextBlock block = document.findBlock(position);
    const QTextLine line = block.layout()
                               ? block.layout()->lineForTextPosition(position - block.position())
                               : QTextLine();
    if (!line.isValid()) return QRectF(QPointF(), size);
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return QRectF(origin + QPointF(line.cursorToX(position - block.position()),
                                   line.y() + line.ascent() - size.height()),
                  size);
}

// Where a picture is drawn in the view that shows it, in the view's pixels at its zoom and the
// control's client coordinates, as the mouse notifications and TerPointToLineCol have them.
QRectF shownPicture(TerWindow& window, const QTextCursor& picture) {
    const QTextImageFormat format = picture.charFormat().toImageFormat();
    const QSizeF size(format.width(), format.height());
    const int position = picture.selectionStart();
    if (!window.pageMode()) {
        TextEdit* edit = window.edit();
        const QRectF shown = edit->toViewport(inlineBox(*window.document(), position, size));
        return shown.translated(window.toClient(*edit->viewport(), QPoint()));
    }
    const PageView* view = window.findChild<PageView*>();
    int page = 0;
    QRectF paper;
    if (window.target() == Target::Body) {
        paper = window.layout().objectRect(position, size, &page);
    } else {
        // A header or footer is drawn alike on every page that shows it; the first stands for all.
        const QTextDocument& margin = *window.document();
        const PageLayout& layout = window.layout();
        const PageRegion region =
            window.target() == Target::Header ? PageRegion::Header : PageRegion::Footer;
        while (page + 1 < layout.pageCount() && layout.margin(page, region) != &margin) ++page;
        const QRectF area =
            region == PageRegion::Header ? layout.headerArea(page) : layout.footerArea(page);
        const QPointF origin = window.target() == Target::Header
                                   ? area.topLeft()
                                   : QPointF(area.left(), area.bottom() - margin.size().height());
        paper = inlineBox(margin, position, size).translated(origin);
    }
    return QRectF(view->fromPaper(page, paper.topLeft()), size * zoomOf(window))
        .translated(window.toClient(*view, QPoint()));
}

}  // namespace

int TerInsertPictureFile(HWND hwnd, const QString& file, BOOL, int, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 0;
    const QByteArray format = QImageReader::imageFormat(file);
    return insertImage(*window, in.readAll(), format, repaint);
}

bool insertPictureAsked(TerWindow& window) {
    framework::CFileDialog dialog(
        TRUE, QString(), QString(), 0,
        QStringLiteral("Imágenes (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif|"
                       "Todos (*.*)|*.*||"),
        &window);
    if (dialog.DoModal() != framework::IDOK) return false;
    return TerInsertPictureFile(&window, dialog.GetPathName(), TRUE, 0, FALSE) != 0;
}

int TerPastePicture(HWND hwnd, int clipboardFormat, int, int, int, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    if (clipboardFormat != CF_DIB && clipboardFormat != CF_BITMAP &&
        clipboardFormat != CF_METAFILEPICT && clipboardFormat != CF_ENHMETAFILE)
        return 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) return 0;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
    return insertImage(*window, png, "png", repaint);
}

BOOL GetTerPictureInfo(HWND hwnd, int picture, RECT* rect) {
    TerWindow* window = control(hwnd);
    QTextCursor found;
    if (!window || !rect || !findPicture(*window, picture, &found)) return FALSE;
    const QRectF shown = shownPicture(*window, found);
    rect->left = std::lround(shown.left());
    rect->top = std::lround(shown.top());
    rect->right = rect->left + std::lround(shown.width());
    rect->bottom = rect->top + std::lround(shown.height());
    return TRUE;
}

// The size is given in the view's pixels at its zoom, as GetTerPictureInfo reports it.
BOOL SetTerPictureSize(HWND hwnd, int picture, int width, int height) {
    TerWindow* window = control(hwnd);
    QTextCursor found;
    if (!window || width <= 0 || height <= 0 || !findPicture(*window, picture, &found))
        return FALSE;
    const QSizeF size = QSizeF(width, height) / zoomOf(*window);
    QTextImageFormat format = found.charFormat().toImageFormat();
    format.setWidth(size.width());
    format.setHeight(size.height());
    found.setCharFormat(format);
    // The file formats save the model's size of the picture.
    window->model().setPictureSize(picture, pixelsToTwips(size.width()),
                                   pixelsToTwips(size.height()));
    return TRUE;
}

// Screen units are the view's pixels at its zoom.
int TerScreenToTwipsX(HWND hwnd, int value) {
    const TerWindow* window = control(hwnd);
    return window ? pixelsToTwips(value / zoomOf(*window)) : 0;
}

int TerScreenToTwipsY(HWND hwnd, int value) {
    return TerScreenToTwipsX(hwnd, value);
}

}  // namespace ter
