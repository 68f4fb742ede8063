#include <QTextBlock>

#include "base/cp1252.h"
#include "keywords.h"
#include "reader_impl.h"
#include "terdoc/properties.h"

namespace rtf {

Reader::Reader(QByteArrayView data, terdoc::Document& document)
    : m_tokens(data), m_document(document), m_cursor(&document.text()) {}

ReadResult Reader::run() {
    for (Token token = m_tokens.next(); token.kind != Token::End; token = m_tokens.next()) {
        if (m_overflow > 0) {
            // Inside groups past the nesting limit: only their braces count.
            if (token.kind == Token::GroupOpen) ++m_overflow;
            if (token.kind == Token::GroupClose) --m_overflow;
            continue;
        }
        switch (token.kind) {
            case Token::GroupOpen:
                openGroup();
                break;
            case Token::GroupClose:
                closeGroup();
                break;
            case Token::Word:
                controlWord(token);
                break;
            case Token::Symbol:
                controlSymbol(token);
                break;
            case Token::Text:
                bytes(token.text);
                break;
            case Token::End:
                break;
        }
    }
    if (m_overflow > 0 || !m_groups.empty())
        fail(QStringLiteral("el RTF termina antes de cerrar sus grupos"));
    while (!m_groups.empty()) closeGroup();
    return m_result;
}

void Reader::fail(const QString& why) {
    if (m_result.ok) m_result = {false, why};
}

void Reader::openGroup() {
    flushText();
    if (int(m_groups.size()) >= kMaxNesting) {
        fail(QStringLiteral("grupos anidados más allá del límite"));
        m_overflow = 1;
        return;
    }
    m_groups.push_back(m_state);
    m_state.ownsCollector = false;
    m_state.ownsPlacement = false;
    m_state.ownsShape = false;
    m_state.ownsShapeText = false;
    m_starPending = false;
    m_unicodeToSkip = 0;
}

void Reader::closeGroup() {
    flushText();
    if (m_groups.empty()) {
        fail(QStringLiteral("llave de cierre sin grupo abierto"));
        return;
    }
    const int depth = int(m_groups.size());
    if (m_state.ownsPlacement) finishPlacement();
    if (m_state.ownsShapeText && m_shape.frame && m_blockHasContent) applyParagraph();
    if (m_state.ownsShape) finishShape();
    // A font or author entry that its group closes without a ';'.
    const Destination here = m_state.destination;
    if ((here == Destination::FontTable || here == Destination::RevisionTable) &&
        !m_tableEntry.trimmed().isEmpty())
        endTableEntry();
    if (depth == 1) finishDocument();
    if (m_state.ownsCollector && !m_collectors.empty()) {
        Collector collector = std::move(m_collectors.back());
        m_collectors.pop_back();
        m_state = m_groups.back();
        m_groups.pop_back();
        finishCollector(collector);
    } else {
        m_state = m_groups.back();
        m_groups.pop_back();
    }
    if (!m_fields.empty() && m_fields.back().depth == depth) finishField();
    m_starPending = false;
    m_unicodeToSkip = 0;
}

void Reader::startCollector(Destination destination, int item) {
    flushText();
    m_state.destination = destination;
    m_state.ownsCollector = true;
    Collector collector{destination, {}, item, {}, false};
    m_collectors.push_back(std::move(collector));
}

bool Reader::skippingUnicode() {
    if (m_unicodeToSkip <= 0) return false;
    --m_unicodeToSkip;
    return true;
}

void Reader::controlWord(const Token& token) {
    const Keyword word = keywordOf(token.text);
    const bool star = m_starPending;
    m_starPending = false;
    if (m_state.destination == Destination::Skip) return;
    if (word == kw_bin) {
        // Binary data is never text: it is skipped whole, or taken as picture data.
        const QByteArrayView data = m_tokens.takeBinary(token.hasParam ? token.param : 0);
        if (m_state.destination == Destination::Picture && !m_collectors.empty())
            m_collectors.back().picture.data.append(data.data(), data.size());
        m_unicodeToSkip = 0;
        return;
    }
    if (skippingUnicode()) return;
    if (word == kw_u) {
        const int code = token.param < 0 ? token.param + 65536 : token.param;
        character(QChar(char16_t(code & 0xFFFF)));
        m_unicodeToSkip = m_state.unicodeSkip;
        return;
    }
    if (word != kw_tab && word != kw_emdash && word != kw_endash && word != kw_lquote &&
        word != kw_rquote && word != kw_ldblquote && word != kw_rdblquote && word != kw_bullet)
        flushText();
    if (destinationWord(word, token)) return;
    if (word == kwUnknown) {
        if (star) m_state.destination = Destination::Skip;
        return;
    }
    if (shapeWord(word, token) || objectWord(word, token) || charWord(word, token) ||
        paraWord(word, token) || sectionWord(word, token) || tableWord(word, token))
        return;
}

void Reader::controlSymbol(const Token& token) {
    if (m_state.destination == Destination::Skip) return;
    if (token.symbol == '*') {
        m_starPending = true;
        return;
    }
    if (skippingUnicode()) return;
    switch (token.symbol) {
        case '\'':
            m_pendingBytes.append(char(token.param));
            break;
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(token.symbol));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '-':
            break;  // an optional hyphen shows only where the line breaks
        default:
            break;
    }
}

void Reader::bytes(QByteArrayView text) {
    if (m_state.destination == Destination::Skip) return;
    qsizetype start = 0;
    while (m_unicodeToSkip > 0 && start < text.size()) {
        --m_unicodeToSkip;
        ++start;
    }
    if (start >= text.size()) return;
    text = text.sliced(start);
    if (m_state.destination == Destination::Picture) {
        pictureText(text);
        return;
    }
    if (m_state.destination == Destination::FontTable ||
        m_state.destination == Destination::ColorTable ||
        m_state.destination == Destination::RevisionTable) {
        m_pendingBytes.append(text.data(), text.size());
        flushText();
        return;
    }
    m_pendingBytes.append(text.data(), text.size());
}

void Reader::character(QChar c) {
    flushBytes();
    m_pendingText.append(c);
}

int Reader::currentCodepage() const {
    const int font = m_state.chars.font < 0 ? m_defaultFont : m_state.chars.font;
    const auto it = m_fonts.find(font);
    if (it != m_fonts.end() && it->second.codepage) return it->second.codepage;
    return m_ansiCodepage;
}

QStringDecoder& Reader::decoderFor(int codepage) {
    auto& slot = m_decoders[codepage];
    if (!slot) {
        slot =
            std::make_unique<QStringDecoder>(QStringLiteral("windows-%1").arg(codepage).toLatin1());
    }
    return *slot;
}

void Reader::flushBytes() {
    if (m_pendingBytes.isEmpty()) return;
    const int codepage = currentCodepage();
    if (codepage == 1252 || codepage == 0) {
        m_pendingText += cp1252::decode(m_pendingBytes);
    } else {
        QStringDecoder& decoder = decoderFor(codepage);
        if (decoder.isValid())
            m_pendingText += decoder.decode(m_pendingBytes);
        else
            m_pendingText += cp1252::decode(m_pendingBytes);
    }
    m_pendingBytes.clear();
}

void Reader::flushText() {
    flushBytes();
    if (m_pendingText.isEmpty()) return;
    QString text;
    text.swap(m_pendingText);
    switch (m_state.destination) {
        case Destination::Body:
            insertText(text);
            break;
        case Destination::FontTable:
        case Destination::ColorTable:
        case Destination::RevisionTable:
            headerTableText(text);
            break;
        case Destination::FieldResult:
            if (!m_fields.empty()) {
                FieldContext& field = m_fields.back();
                if (!field.resultStarted) field.resultChars = m_state.chars;
                field.resultStarted = true;
                field.result += text;
            }
            break;
        case Destination::FieldInstruction:
            if (!m_fields.empty()) m_fields.back().instruction += text;
            break;
        case Destination::InfoItem:
        case Destination::ShapePropertyName:
        case Destination::Footnote:
        case Destination::BookmarkStart:
        case Destination::BookmarkEnd:
            if (!m_collectors.empty()) m_collectors.back().text += text;
            break;
        default:
            break;
    }
}

ReadResult read(const QByteArray& data, terdoc::Document& document) {
    document.clear();
    if (!data.startsWith("{\\rtf")) return {false, QStringLiteral("no es un documento RTF")};
    // One edit block for the whole read: the layout then follows once, at the end, instead of
    // after every insertion, which would make reading quadratic. Reading is not undoable.
    QTextDocument& text = document.text();
    text.setUndoRedoEnabled(false);
    QTextCursor edit(&text);
    edit.beginEditBlock();
    Reader reader(data, document);
    const ReadResult result = reader.run();
    edit.endEditBlock();
    text.setUndoRedoEnabled(true);
    return result;
}

}  // namespace rtf
