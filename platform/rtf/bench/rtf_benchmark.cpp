// Loads and saves a generated 200-page document with tables, fields and pictures.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextTable>
#include <map>

#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"

using namespace terdoc;

namespace {

constexpr int kPages = 200;

QByteArray picture() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each page starts on a page break and holds about a page of text: paragraphs with fields, a
// table of five rows, and every tenth page a picture.
void build(Document& doc, int pages = kPages) {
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

const QByteArray& generated(int pages = kPages) {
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

void BM_WriteRtf(benchmark::State& state) {
    Document doc;
    build(doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = rtf::write(doc);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

// Also at 50 and 100 pages, to show that reading grows linearly.
void BM_ReadRtf(benchmark::State& state) {
    const QByteArray& rtf = generated(int(state.range(0)));
    for (auto _ : state) {
        Document doc;
        const rtf::ReadResult result = rtf::read(rtf, doc);
        if (!result.ok) state.SkipWithError("el documento generado no se leyó");
        benchmark::DoNotOptimize(doc.text().characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Arg(50)->Arg(100)->Arg(kPages)->Unit(benchmark::kMillisecond);

// Reading then writing, as a load and save of the document does.
void BM_LoadAndSaveRtf(benchmark::State& state) {
    const QByteArray& rtf = generated();
    for (auto _ : state) {
        Document doc;
        rtf::read(rtf, doc);
        benchmark::DoNotOptimize(rtf::write(doc).size());
    }
}
BENCHMARK(BM_LoadAndSaveRtf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
