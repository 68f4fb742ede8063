#pragma once
// The rich-text control that held the text areas of the editor's predecessor, reached as its
// callers reach it: properties and methods by dispatch identifier, and one event through which
// the control asks its host for the next piece of content being loaded.
//
// Its documents are RTF here (read and written through the control's document model). Fields
// of the control are runs of text marked with a number; in a document they are data fields
// whose name is that number, and loading turns them back into marked text.

#include "oleaut/dispatch.h"

#include <functional>
#include <map>
#include <memory>

namespace terdoc {
class Document;
}

namespace legacyctl {

using oleaut::DISPID;

// Dispatch identifiers of the members the callers use.
enum : DISPID {
    DISPID_Redraw = 4,             // BOOL
    DISPID_FixedHeight = 6,        // 16-bit; -1 once the text height is applied
    DISPID_CurrentParagraph = 20,  // put: the paragraph, from 0, that the next five read
    DISPID_LoadSource = 29,        // 2: a load is about to start
    DISPID_TextWidth = 31,         // twips
    DISPID_LoadAction = 39,        // put 1: load the file; 3: pull the content through the
                                   // event; read back: negative after a failed load
    DISPID_FileName = 40,
    DISPID_Relayout = 41,     // 1: the next load action writes the text and reads it back
    DISPID_FirstIndent = 42,  // twips
    DISPID_SelColor = 45,     // COLORREF of the selection
    DISPID_LoadFlags = 55,
    DISPID_SelField = 59,     // field number of the selection, 0 = none
    DISPID_LeftIndent = 61,   // twips
    DISPID_LineSpacing = 63,  // exact line height in twips, negative = none
    DISPID_TextHeight = 71,   // twips
    DISPID_RightIndent = 79,  // twips
    DISPID_SelLength = 85,
    DISPID_SelStart = 86,  // putting it empties the selection
    DISPID_SelText = 87,   // putting it replaces the selection, which then holds it
    DISPID_SelMode = 90,
    DISPID_ViewMode = 99,
    DISPID_Alignment = 108,        // 0 left, 1 right, 2 centre, 3 justified
    DISPID_ClipboardAction = 114,  // put 2: copies the selection
    DISPID_ResetLoad = 134,        // method
    DISPID_TextLength = 139,       // method
    DISPID_ParagraphCount = 141,   // method
    DISPID_Find = 179,             // method (text, -1, 0): position from the selection start
    DISPID_NextField = 200,        // method (0, 1: after the selection; 0: from the start)
    DISPID_AddOn = 204,            // method (-1, file name)
    DISPID_BeginLayout = 221,      // method (work buffer)
    DISPID_EndLayout = 222,        // method (work buffer)
    DISPID_Heading = 268,          // indexed string
    DISPID_Subheading = 269,       // indexed string
    DISPID_HeaderFooter = 282,     // method (header distance, footer distance)
};

// The event of the control: it asks for the next piece of the content it pulls. The host sets
// the flag to 1 and puts the piece in the string; an empty piece, or a flag left at 0, ends the
// content.
inline constexpr int kEventRequestData = 3;
using RequestDataHandler = std::function<void(std::int16_t& flag, QString& piece)>;

// The add-ons the callers register before a load.
inline constexpr char kAddOnPictures[] = "ATX45Pic.dll";
inline constexpr char kAddOnObjects[] = "ATX45Ole.dll";

class RichTextControl : public oleaut::IDispatch {
public:
    RichTextControl();
    ~RichTextControl() override;

    void setRequestDataHandler(RequestDataHandler handler) { m_request = std::move(handler); }

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    oleaut::Variant Invoke(DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override;
    oleaut::Variant InvokeByRef(DISPID id, WORD flags, std::vector<oleaut::Variant>& args) override;

    // The text as the control holds it, for hosts and tests.
    const terdoc::Document& document() const { return *m_document; }
    // Loads RTF as a load action would; false when it is not RTF.
    bool loadRtf(const QByteArray& rtf);

private:
    oleaut::Variant get(DISPID id, const std::vector<oleaut::Variant>& args);
    void put(DISPID id, const std::vector<oleaut::Variant>& args);
    oleaut::Variant call(DISPID id, std::vector<oleaut::Variant>& args);
    void runLoadAction(int action);
    void pull();
    int textLength() const;
    void copySelection() const;

    std::unique_ptr<terdoc::Document> m_document;
    RequestDataHandler m_request;
    std::map<DISPID, oleaut::Variant> m_values;  // properties without behaviour of their own
    int m_selStart = 0;
    int m_selLength = 0;
    int m_paragraph = 0;
    int m_loadResult = 0;
};

}  // namespace legacyctl
