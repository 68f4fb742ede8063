// The position map followed through runs of edits gives what a map read afresh gives.
#include "text_map.h"

#include "terdoc/objects.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace ter {
namespace {

// Paragraphs of text with a field in every other word.
void fill(QTextDocument& document, int paragraphs) {
    QTextCursor cursor(&document);
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0) cursor.insertBlock();
        for (int w = 0; w < 4; ++w) {
            cursor.insertText(QStringLiteral("texto "));
            terdoc::insertField(
                cursor, {terdoc::FieldKind::Data, QStringLiteral("CMP:%1").arg(p * 4 + w), "<V>"});
        }
    }
}

void expectSameAsRead(const TextMap& followed, const QTextDocument& document, const char* run) {
    const TextMap read(document);
    ASSERT_EQ(followed.terText(), read.terText()) << run;
    ASSERT_EQ(followed.lineCount(), read.lineCount()) << run;
    for (int line = 0; line < read.lineCount(); ++line)
        ASSERT_EQ(followed.lineStart(line), read.lineStart(line)) << run << " line " << line;
    for (int qt = 0; qt < document.characterCount(); ++qt)
        ASSERT_EQ(followed.toTer(qt), read.toTer(qt)) << run << " qt " << qt;
    for (long ter = 0; ter <= read.terLength(); ++ter) {
        ASSERT_EQ(followed.toQt(ter), read.toQt(ter)) << run << " ter " << ter;
        const FieldSpan* a = followed.fieldAt(ter);
        const FieldSpan* b = read.fieldAt(ter);
        ASSERT_EQ(a == nullptr, b == nullptr) << run << " ter " << ter;
        if (a) {
            ASSERT_EQ(a->qtStart, b->qtStart) << run << " ter " << ter;
        }
    }
}

// Each field replaced by a longer text, in the order given, reading the map between edits as a
// caller does; fields added elsewhere; and paragraphs joined and split, which change the number of
// lines.
TEST(TextMapFollowing, RunsOfEditsAgreeWithAMapReadAfresh) {
    enum class Order { Forward, Backward, Alternating };
    const std::pair<Order, const char*> runs[] = {
        {Order::Forward, "forward"},
        {Order::Backward, "backward"},
        {Order::Alternating, "alternating"},
    };
    for (const auto& [order, run] : runs) {
        QTextDocument document;
        document.documentLayout();  // Qt reports changes only to a document with its layout
        fill(document, 6);
        TextMap map(document);
        QObject::connect(
            &document, &QTextDocument::contentsChange,
            [&map](int position, int removed, int added) { map.update(position, removed, added); });
        for (int step = 0; step < 24; ++step) {
            const int count = static_cast<int>(TextMap(document).fields().size());
            if (count == 0) break;
            int index = order == Order::Forward ? 0 : order == Order::Backward ? count - 1 : 0;
            if (order == Order::Alternating && step % 2) index = count - 1;
            const long ter = TextMap(document).fields()[static_cast<std::size_t>(index)].terStart;
            const int qt = map.toQt(ter);  // a read between edits settles part of the map
            ASSERT_NE(map.fieldAt(ter + 1), nullptr) << run << " step " << step;
            QTextCursor cursor(&document);
            cursor.setPosition(qt);
            cursor.setPosition(qt + 1, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("valor largo"));
            if (step % 4 == 1) {  // fields added where the last edit was not
                QTextCursor add(document.findBlockByNumber(step % 3));
                for (int i = 0; i < 3; ++i)
                    terdoc::insertField(add, {terdoc::FieldKind::Data, "NUEVO", "<N>"});
            }
            if (step % 5 == 4) {  // a paragraph mark removed, then put back elsewhere
                QTextCursor join(document.findBlockByNumber(1));
                join.movePosition(QTextCursor::PreviousCharacter);
                join.deleteChar();
                QTextCursor split(document.findBlockByNumber(2));
                split.insertBlock();
            }
            // Reads of a few places leave the rest of the map owing its move; every third edit
            // the whole map is compared.
            const TextMap read(document);
            ASSERT_EQ(map.terLength(), read.terLength()) << run << " step " << step;
            ASSERT_EQ(map.lineStart(read.lineCount() - 1), read.lineStart(read.lineCount() - 1))
                << run << " step " << step;
            ASSERT_EQ(map.toTer(qt + 3), read.toTer(qt + 3)) << run << " step " << step;
            if (step % 3 == 2) {
                expectSameAsRead(map, document, run);
            }
        }
        expectSameAsRead(map, document, run);
    }
}

}  // namespace
}  // namespace ter
