#include "documento_generado.h"

#include <QBuffer>
#include <QImage>
#include <QTextCursor>
#include <QTextTable>
#include <map>

#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"

using namespace terdoc;

namespace rtfbench {
namespace {

QByteArray picture() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

void build(Document& doc, int pages) {
    QTextCursor c(&doc.text());
    const QTextCharFormat plain = Document::defaultCharFormat();
    QTextCharFormat bold = plain;
    setStyleBits(bold, kStyleBold, true);
    const QString sentence =
        QStringLiteral("El contrato se celebra entre las partes según lo acordado. ");
    const int pictureId = doc.addPicture({PictureType::Png, picture(), 960, 720, 64, 48});
    for (int page = 0; page < pages; ++page) {
        ParagraphAttributes first;
        first.pageBreakBefore = page > 0;
        QTextBlockFormat format;
        setParagraphAttributes(format, first);
        if (page > 0) c.insertBlock(format, plain);
        c.insertText(QStringLiteral("Página de prueba %1: ").arg(page + 1), bold);
        insertField(c,
                    {FieldKind::Data, QStringLiteral("QNV:%1").arg(page, 8, 16, QLatin1Char('0')),
                     QStringLiteral("<Cliente>")});
        for (int p = 0; p < 5; ++p) {
            c.insertBlock(QTextBlockFormat(), plain);
            c.insertText(sentence.repeated(5), plain);
            insertField(c, {FieldKind::Data, QStringLiteral("CMP:00000065"),
                            QStringLiteral("<Fecha Corta>")});
        }
        if (page % 10 == 0) {
            c.insertBlock(QTextBlockFormat(), plain);
            doc.insertPicture(c, pictureId);
        }
        c.insertBlock(QTextBlockFormat(), plain);
        QTextTable* table = c.insertTable(5, 3);
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 3; ++col)
                table->cellAt(r, col).firstCursorPosition().insertText(
                    QStringLiteral("Celda %1,%2").arg(r).arg(col), plain);
        c.movePosition(QTextCursor::End);
    }
}

const QByteArray& generated(int pages) {
    static std::map<int, QByteArray> cache;
    QByteArray& rtf = cache[pages];
    if (rtf.isEmpty()) {
        Document doc;
        QTextCursor(&doc.text()).beginEditBlock();
        build(doc, pages);
        QTextCursor(&doc.text()).endEditBlock();
        rtf = rtf::write(doc);
    }
    return rtf;
}

}  // namespace rtfbench
