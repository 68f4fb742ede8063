// The control's members. Positions are the model's character positions, a paragraph end
// counting one; the selection is kept as start and length and clamped to the text.

#include "legacyctl/richtext.h"

#include "base/cp1252.h"
#include "fields.h"
#include "oleaut/convert.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace legacyctl {

using oleaut::Variant;

namespace {

[[noreturn]] void fail(HRESULT code) {
    throw oleaut::AutomationError(code);
}

const Variant& arg(const std::vector<Variant>& args, std::size_t i) {
    if (i >= args.size()) fail(oleaut::DISP_E_BADPARAMCOUNT);
    return args[i];
}

int alignmentCode(Qt::Alignment alignment) {
    if (alignment & Qt::AlignJustify) return 3;
    if (alignment & Qt::AlignHCenter) return 2;
    if (alignment & Qt::AlignRight) return 1;
    return 0;
}

QColor fromColorRef(std::uint32_t colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}  // namespace

RichTextControl::RichTextControl() : m_document(std::make_unique<terdoc::Document>()) {}
RichTextControl::~RichTextControl() = default;

oleaut::DISPID RichTextControl::GetIDsOfNames(const QString&) {
    // Callers reach the control by identifier only.
    return oleaut::DISPID_UNKNOWN;
}

Variant RichTextControl::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    std::vector<Variant> copy = args;
    return InvokeByRef(id, flags, copy);
}

Variant RichTextControl::InvokeByRef(DISPID id, WORD flags, std::vector<Variant>& args) {
    if (flags & oleaut::DISPATCH_PROPERTYPUT) {
        put(id, args);
        return Variant();
    }
    if (flags & oleaut::DISPATCH_METHOD) return call(id, args);
    return get(id, args);
}

int RichTextControl::textLength() const {
    return m_document->text().characterCount() - 1;
}

Variant RichTextControl::get(DISPID id, const std::vector<Variant>& args) {
    const QTextDocument& text = m_document->text();
    switch (id) {
        case DISPID_LoadAction:
            return std::int32_t(m_loadResult);
        case DISPID_SelStart:
            return std::int32_t(m_selStart);
        case DISPID_SelLength:
            return std::int32_t(m_selLength);
        case DISPID_SelText:
            return selectedText(text, m_selStart, m_selLength);
        case DISPID_SelField:
            return std::int32_t(fieldNumberAt(text, m_selStart));
        case DISPID_Alignment:
        case DISPID_LeftIndent:
        case DISPID_RightIndent:
        case DISPID_FirstIndent:
        case DISPID_LineSpacing: {
            const QTextBlock block = text.findBlockByNumber(m_paragraph);
            if (!block.isValid()) fail(oleaut::DISP_E_BADINDEX);
            const auto attributes = terdoc::paragraphAttributes(block.blockFormat());
            switch (id) {
                case DISPID_Alignment:
                    return std::int32_t(alignmentCode(block.blockFormat().alignment()));
                case DISPID_LeftIndent:
                    return std::int32_t(attributes.leftIndent);
                case DISPID_RightIndent:
                    return std::int32_t(attributes.rightIndent);
                case DISPID_FirstIndent:
                    return std::int32_t(attributes.firstIndent);
                default:
                    return std::int32_t(attributes.exactSpacing > 0 ? attributes.exactSpacing : -1);
            }
        }
        case DISPID_Heading:
        case DISPID_Subheading: {
            const auto it = m_values.find(id * 1000 + oleaut::toI4(arg(args, 0)));
            return it == m_values.end() ? Variant(QString()) : it->second;
        }
        default: {
            const auto it = m_values.find(id);
            return it == m_values.end() ? Variant(std::int32_t(0)) : it->second;
        }
    }
}

void RichTextControl::put(DISPID id, const std::vector<Variant>& args) {
    const Variant& value = args.empty() ? arg(args, 0) : args.back();
    QTextDocument& text = m_document->text();
    switch (id) {
        case DISPID_LoadAction:
            runLoadAction(oleaut::toI4(value));
            return;
        case DISPID_SelStart:
            m_selStart = std::clamp(oleaut::toI4(value), 0, textLength());
            m_selLength = 0;
            return;
        case DISPID_SelLength:
            m_selLength = std::clamp(oleaut::toI4(value), 0, textLength() - m_selStart);
            return;
        case DISPID_SelText:
            m_selLength = replaceSelection(text, m_selStart, m_selLength, oleaut::toBstr(value));
            return;
        case DISPID_SelField:
            setFieldNumber(text, m_selStart, m_selLength, oleaut::toI4(value));
            return;
        case DISPID_SelColor: {
            QTextCharFormat format;
            format.setForeground(fromColorRef(std::uint32_t(oleaut::toI4(value))));
            QTextCursor cursor(&text);
            cursor.setPosition(m_selStart);
            cursor.setPosition(m_selStart + m_selLength, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
            return;
        }
        case DISPID_CurrentParagraph:
            m_paragraph = oleaut::toI4(value);
            return;
        case DISPID_ClipboardAction:
            if (oleaut::toI4(value) == 2) copySelection();
            return;
        case DISPID_Heading:
        case DISPID_Subheading:
            m_values[id * 1000 + oleaut::toI4(arg(args, 0))] = value;
            return;
        default:
            m_values[id] = value;
    }
}

Variant RichTextControl::call(DISPID id, std::vector<Variant>& args) {
    switch (id) {
        case DISPID_AddOn: {
            const QString name = oleaut::toBstr(arg(args, 1));
            return std::int32_t(
                name.compare(QLatin1String(kAddOnPictures), Qt::CaseInsensitive) == 0 ||
                        name.compare(QLatin1String(kAddOnObjects), Qt::CaseInsensitive) == 0
                    ? 0
                    : -1);
        }
        case DISPID_ResetLoad:
            m_loadResult = 0;
            return std::int32_t(0);
        case DISPID_TextLength:
            return std::int32_t(textLength());
        case DISPID_ParagraphCount:
            return std::int32_t(m_document->text().blockCount());
        case DISPID_Find:
            return std::int32_t(
                m_document->text().toPlainText().indexOf(oleaut::toBstr(arg(args, 0)), m_selStart));
        case DISPID_NextField: {
            const int from = oleaut::toI4(arg(args, 1)) ? m_selStart + m_selLength : 0;
            const auto found = nextField(m_document->text(), from);
            if (!found) return std::int32_t(0);
            m_selStart = found->first;
            m_selLength = found->second;
            return std::int32_t(1);
        }
        case DISPID_BeginLayout:
        case DISPID_EndLayout:
        case DISPID_HeaderFooter:
            // Layout happens as the model is read; distances are kept for whoever asks.
            if (id == DISPID_HeaderFooter && args.size() >= 2) {
                m_values[DISPID_HeaderFooter * 1000] = args[0];
                m_values[DISPID_HeaderFooter * 1000 + 1] = args[1];
            }
            return std::int32_t(0);
        default:
            fail(oleaut::DISP_E_MEMBERNOTFOUND);
    }
}

bool RichTextControl::loadRtf(const QByteArray& rtf) {
    // An area left empty was stored without content.
    const bool ok = rtf.isEmpty() || rtf::read(rtf, *m_document).ok;
    if (!ok || rtf.isEmpty()) m_document->clear();
    expandFields(m_document->text());
    m_selStart = m_selLength = m_paragraph = 0;
    return ok;
}

void RichTextControl::runLoadAction(int action) {
    m_loadResult = 0;
    const QString file = oleaut::toBstr(get(DISPID_FileName, {}));
    if (action == 3) {
        pull();
        return;
    }
    if (action != 1) return;
    if (oleaut::toI4(get(DISPID_Relayout, {})) == 1) {
        // The re-layout pass: the text goes out to the file and comes back laid out again.
        m_values[DISPID_Relayout] = std::int32_t(0);
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(rtfWithFields(*m_document)) < 0 ||
            !out.commit()) {
            m_loadResult = -1;
            return;
        }
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || !loadRtf(in.readAll())) m_loadResult = -1;
}

void RichTextControl::pull() {
    QByteArray content;
    for (;;) {
        std::int16_t flag = 0;
        QString piece;
        if (m_request) m_request(flag, piece);
        if (flag != 1 || piece.isEmpty()) break;
        content += cp1252::encode(piece);
    }
    if (!loadRtf(content)) m_loadResult = -1;
}

void RichTextControl::copySelection() const {
    QTextCursor cursor(&m_document->text());
    cursor.setPosition(m_selStart);
    cursor.setPosition(m_selStart + m_selLength, QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment(cursor);
    terdoc::Document copy;
    QTextCursor(&copy.text()).insertFragment(fragment);
    auto* data = new QMimeData;
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    data->setData(QStringLiteral("text/rtf"), rtf::write(copy));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace legacyctl
