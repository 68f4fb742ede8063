// The suite's own import converter: plain text (UTF-8 or Windows-1252) and HTML become RTF. Text
// goes into the control's document model paragraph by paragraph, HTML through Qt's HTML reader;
// the model's RTF writer then gives the RTF, which leaves through the host's callback one
// transfer buffer at a time.

#include "base/cp1252.h"
#include "converters/convertidores.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace converters;

#define QN_EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {

// A file larger than this is not taken: the whole of it is held in memory three times over.
constexpr qint64 kTamanoMaximo = 64 * 1024 * 1024;
constexpr qsizetype kMuestra = 4096;

QString RutaDe(HGLOBAL bloque) {
    const char* texto = static_cast<const char*>(GlobalLock(bloque));
    if (!texto) return QString();
    const std::size_t largo = strnlen(texto, GlobalSize(bloque));
    const QString ruta = QFile::decodeName(QByteArray(texto, qsizetype(largo)));
    GlobalUnlock(bloque);
    return ruta;
}

std::optional<QByteArray> Leer(const QString& ruta, qint64 maximo) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly) || archivo.size() > kTamanoMaximo) return std::nullopt;
    return archivo.read(maximo);
}

// Binary files carry zero bytes; text in the encodings taken here never does.
bool EsTexto(const QByteArray& bytes) {
    return !bytes.contains('\0');
}

bool EsHTML(const QByteArray& bytes) {
    const QByteArray inicio = bytes.left(kMuestra).toLower();
    return inicio.contains("<!doctype html") || inicio.contains("<html") ||
           inicio.contains("<body");
}

bool EsUTF8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString texto = utf8.decode(bytes);  // EncodedData decodes only when converted
    (void)texto;
    return !utf8.hasError();
}

QString Decodificar(const QByteArray& bytes, std::optional<QStringConverter::Encoding> declarada) {
    if (declarada && *declarada != QStringConverter::Latin1) {
        QStringDecoder decoder(*declarada);
        return decoder.decode(bytes);
    }
    // A page that says "iso-8859-1" is read as Windows-1252, as browsers do.
    if (!declarada && EsUTF8(bytes)) {
        QString texto = QString::fromUtf8(bytes);
        if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
        return texto;
    }
    return cp1252::decode(bytes);
}

void TextoAModelo(const QString& texto, terdoc::Document& documento) {
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (normal.endsWith(u'\n')) normal.chop(1);
    QTextCursor cursor(&documento.text());
    const QTextCharFormat formato = terdoc::Document::defaultCharFormat();
    const QStringList lineas = normal.split(u'\n');
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.insertText(lineas[i], formato);
    }
}

void HTMLAModelo(const QByteArray& bytes, terdoc::Document& documento) {
    const QString html = Decodificar(bytes, QStringConverter::encodingForHtml(bytes));
    QTextCursor cursor(&documento.text());
    cursor.insertFragment(QTextDocumentFragment::fromHtml(html));
}

bool ExtensionHTML(const QString& ruta) {
    return ruta.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           ruta.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// Hands the RTF to the host in pieces of the transfer buffer's size.
short Entregar(const QByteArray& rtf, HGLOBAL buffer, PFN_RTF salida) {
    const qsizetype pieza = qsizetype(GlobalSize(buffer));
    if (pieza <= 0 || !salida) return fceReadErr;
    for (qsizetype desde = 0; desde < rtf.size(); desde += pieza) {
        const qsizetype n = std::min(pieza, rtf.size() - desde);
        void* datos = GlobalLock(buffer);
        if (!datos) return fceReadErr;
        std::memcpy(datos, rtf.constData() + desde, std::size_t(n));
        GlobalUnlock(buffer);
        if (salida(long(n), long((desde + n) * 100 / rtf.size())) < 0) return fceUserCancel;
    }
    return fceNoErr;
}

}  // namespace

QN_EXPORTAR long InitConverter32(void*, const char*) {
    return 1;
}

QN_EXPORTAR short IsFormatCorrect32(HGLOBAL ghszFile, HGLOBAL ghszClass) {
    const auto muestra = Leer(RutaDe(ghszFile), kMuestra);
    if (!muestra || !EsTexto(*muestra)) return 0;
    if (void* clase = GlobalLock(ghszClass)) {
        const char* nombre = EsHTML(*muestra) ? "HTML" : "Text";
        std::strncpy(static_cast<char*>(clase), nombre, GlobalSize(ghszClass) - 1);
        GlobalUnlock(ghszClass);
    }
    return 1;
}

QN_EXPORTAR short ForeignToRtf32(HGLOBAL ghszFile, void*, HGLOBAL ghBuff, HGLOBAL, HGLOBAL,
                                 PFN_RTF lpfnOut) {
    const QString ruta = RutaDe(ghszFile);
    const auto bytes = Leer(ruta, kTamanoMaximo);
    if (!bytes) return fceOpenInFileErr;
    if (!EsTexto(*bytes)) return fceWrongFileType;
    terdoc::Document documento;
    if (ExtensionHTML(ruta) || EsHTML(*bytes))
        HTMLAModelo(*bytes, documento);
    else
        TextoAModelo(Decodificar(*bytes, std::nullopt), documento);
    return Entregar(rtf::write(documento), ghBuff, lpfnOut);
}
