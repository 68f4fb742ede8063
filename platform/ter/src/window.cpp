#include "window.h"

#include "messages.h"
#include "notes_pane.h"
#include "operations.h"
#include "page_layout.h"
#include "page_view.h"
#include "sections.h"

#include "terdoc/formats.h"
#include "terdoc/objects.h"

#include "base/cp1252.h"
#include "framework/interaction.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <unordered_set>

namespace ter {

namespace {

std::unordered_set<const TerWindow*>& liveWindows() {
    static std::unordered_set<const TerWindow*> windows;
    return windows;
}

// What a character typed next to special content must not inherit.
QTextCharFormat plainFormat(QTextCharFormat format) {
    if (format.isImageFormat()) return QTextCharFormat();
    // The shade belongs to the field, not to the text written beside it.
    if (format.hasProperty(terdoc::kFieldNameProperty) && format.background() == fieldShade())
        format.clearBackground();
    for (int property : {terdoc::kFieldKindProperty, terdoc::kFieldNameProperty,
                         terdoc::kFieldTextProperty, terdoc::kFootnoteTextProperty,
                         terdoc::kFootnoteEndnoteProperty, terdoc::kPictureIdProperty}) {
        format.clearProperty(property);
    }
    format.setObjectType(QTextFormat::NoObject);
    terdoc::setRevision(format, {});
    return format;
}

QString userName() {
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QStringLiteral("Usuario") : name;
}

// A selection that holds a whole frame, which goes with all its content.
bool holdsFrame(const QTextCursor& cursor) {
    for (QTextFrame* frame : cursor.document()->rootFrame()->childFrames()) {
        if (qobject_cast<QTextTable*>(frame)) continue;
        if (frame->firstPosition() > cursor.selectionStart() &&
            frame->lastPosition() < cursor.selectionEnd())
            return true;
    }
    return false;
}

}  // namespace

TerWindow::TerWindow(QWidget* parent, DWORD windowStyle, int id)
    : QWidget(parent), m_id(id), m_style(windowStyle) {
    liveWindows().insert(this);
    for (const MessageText& text : kMessageTexts) m_messages[text.number] = text.text;
    for (QTextDocument* document : {body(), defaultHeader(), defaultFooter()})
        connectDocument(document);
    // A header or footer of a section is edited and laid out like the first section's.
    m_content.onMarginMade([this](QTextDocument& document) {
        connectDocument(&document);
        followLiveSpelling(*this, document);
    });
    m_edit = new TextEdit(*this);
    m_edit->setDocument(body());
    m_notes = new NotesPane(*this);
    auto* normal = new QSplitter(Qt::Vertical);
    normal->addWidget(m_edit);
    normal->addWidget(m_notes);
    normal->setStretchFactor(0, 3);
    m_pageView = new PageView(*this);
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_pageView);
    scroll->setAlignment(Qt::AlignHCenter);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(normal);
    m_stack->addWidget(scroll);
    setFocusProxy(m_edit);  // the host focuses the control; the keys go to the view it shows
    // A field is one character of the document: the caret can stand before or after it, never
    // inside, so the caret needs no correcting.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_pageMode) m_pageView->update();
    });
}

TerWindow::~TerWindow() {
    liveWindows().erase(this);
    m_deferred = nullptr;
    m_caret.reset();
    // The views go before the document they show: closing a shown window still sends them the
    // focus change, and the editing surface asks for its selection.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

TerWindow* TerWindow::live(HWND hwnd) {
    return hwnd && liveWindows().count(hwnd) ? hwnd : nullptr;
}

void TerWindow::connectDocument(QTextDocument* document) {
    connect(document, &QTextDocument::contentsChange, this,
            [this, document](int position, int removed, int added) {
                if (m_map && m_mapDocument == document) m_map->update(position, removed, added);
                m_layoutFollowed = document == body() && followLayout(position, removed, added);
            });
    connect(document, &QTextDocument::contentsChanged, this, [this] {
        // A change Qt reports without its range is laid out again.
        if (!m_layoutFollowed)
            invalidateLayout();
        else if (m_pageMode && m_paintEnabled)
            m_pageView->update();
        m_layoutFollowed = false;
        m_modified = true;
    });
}

// Typing in the page view keeps the pages, which follow the edit where they can.
bool TerWindow::followLayout(int position, int removed, int added) {
    if (!m_layout) return false;
    std::vector<int> firstBlocks;
    for (const Section& section : sectionsOf(m_content)) firstBlocks.push_back(section.firstBlock);
    if (m_layout->followEdit(*body(), position, removed, added, firstBlocks)) return true;
    m_layout.reset();
    return false;
}

QTextDocument* TerWindow::document() const {
    switch (m_target) {
        case Target::Header:
            return header();
        case Target::Footer:
            return footer();
        case Target::Body:
            break;
    }
    return body();
}

void TerWindow::setTarget(Target target) {
    if (m_target == target) return;
    ensureLaidOut();
    m_target = target;
    m_edit->setDocument(document());
    m_edit->setZoom(m_zoom / 100.0);
    m_edit->setReadOnly(m_readOnly);
    invalidate();
}

void TerWindow::editMargins(QTextDocument* header, QTextDocument* footer, int section) {
    m_editedSection = section;
    header = header == defaultHeader() ? nullptr : header;
    footer = footer == defaultFooter() ? nullptr : footer;
    if (header == m_editedHeader && footer == m_editedFooter) return;
    m_editedHeader = header;
    m_editedFooter = footer;
    if (m_target != Target::Body && m_edit->document() != document()) {
        m_edit->setDocument(document());
        m_edit->setZoom(m_zoom / 100.0);
        m_edit->setReadOnly(m_readOnly);
    }
    invalidate();
}

QTextCursor TerWindow::cursor() const {
    return m_caret ? *m_caret : m_edit->textCursor();
}

void TerWindow::setCursor(const QTextCursor& cursor) {
    if (cursor.document() != m_edit->document()) {
        m_caret.reset();
        return m_edit->setTextCursor(cursor);
    }
    m_caret = cursor;
    if (m_pageMode) m_pageView->update();
    // A shown caret follows once the host's run of calls is over and the event loop runs again.
    if (isVisible() && !m_caretShowPosted) {
        m_caretShowPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_caretShowPosted = false;
            showCaret();
        });
    }
}

void TerWindow::showCaret() {
    if (!m_caret || m_deferred) return;
    const QTextCursor caret = *m_caret;
    m_caret.reset();
    if (caret.document() == m_edit->document()) m_edit->setTextCursor(caret);
}

void TerWindow::hostEdit(BOOL repaint) {
    if ((repaint && m_paintEnabled) || m_deferred) return;
    // One edit is laid out as it comes, which costs its paragraph; waiting costs the whole
    // document once, which only a run of edits gains from.
    if (++m_editsNotShown < 2) return;
    QTextDocument* edited = m_edit->document();
    const QSizeF pageSize = edited->pageSize();
    if (pageSize.isNull()) return;  // never laid out for the view
    if (!m_caret) m_caret = m_edit->textCursor();
    m_deferred = edited;
    m_deferredPageSize = pageSize;
    edited->setPageSize(QSizeF(0, 0));
}

void TerWindow::ensureLaidOut() {
    m_editsNotShown = 0;
    if (QTextDocument* deferred = m_deferred) {
        m_deferred = nullptr;
        // Someone may have given the document a width of its own meanwhile; that one holds.
        if (deferred->pageSize().isNull()) deferred->setPageSize(m_deferredPageSize);
    }
    showCaret();
}

void TerWindow::ensureLaidOutSoon() {
    if (m_layoutPosted) return;
    m_layoutPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_layoutPosted = false;
        ensureLaidOut();
    });
}

const TextMap& TerWindow::map() {
    if (!m_map || m_mapDocument != document()) {
        m_map = std::make_unique<TextMap>(*document());
        m_mapDocument = document();
    }
    return *m_map;
}

PageLayout& TerWindow::layout() {
    if (!m_layout) m_layout = makePageLayout(m_content);
    return *m_layout;
}

void TerWindow::invalidate() {
    m_map.reset();
    invalidateLayout();
}

void TerWindow::invalidateLayout() {
    m_layout.reset();
    if (m_pageMode && m_paintEnabled) m_pageView->update();
}

bool TerWindow::selectionTouchesProtected(const QTextCursor& cursor) const {
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor probe(cursor.document());
    for (int position = start; position < end; ++position) {
        probe.setPosition(position + 1);
        if (terdoc::styleBits(probe.charFormat()) & kStyleProtected) return true;
    }
    return false;
}

bool TerWindow::mayDelete(const QTextCursor& cursor, int protectedMessage) {
    if (m_askedSelection.cutsTable(cursor)) {
        framework::AfxMessageBox(message(MSG_CANNOT_DELETE_SELECTION),
                                 framework::MB_OK | framework::MB_ICONEXCLAMATION);
        return false;
    }
    if (selectionTouchesProtected(cursor)) {
        framework::AfxMessageBox(message(protectedMessage),
                                 framework::MB_OK | framework::MB_ICONEXCLAMATION);
        return false;
    }
    if (!holdsFrame(cursor)) return true;
    return framework::AfxMessageBox(message(MSG_DELETE_FRAME),
                                    framework::MB_YESNO | framework::MB_ICONQUESTION) ==
           framework::IDYES;
}

bool TerWindow::deleteSelectionChecked(QTextCursor& cursor) {
    if (!cursor.hasSelection()) return true;
    if (m_readOnly || !mayDelete(cursor, MSG_SELECTION_PROTECTED)) return false;
    deleteRange(cursor);
    return true;
}

void TerWindow::insertPlainText(QTextCursor& cursor, const QString& text) {
    QTextCharFormat format = plainFormat(cursor.charFormat());
    if (format.isAnchor()) {
        // Text typed at the end of a link does not lengthen it.
        QTextCursor next(cursor);
        next.clearSelection();
        const bool inside = next.movePosition(QTextCursor::NextCharacter) && !cursor.atBlockEnd() &&
                            next.charFormat().anchorHref() == format.anchorHref();
        if (!inside) {
            format.setAnchor(false);
            format.clearProperty(QTextFormat::AnchorHref);
            format.setFontUnderline(false);
            format.clearForeground();
        }
    }
    if (m_trackChanges) {
        terdoc::setRevision(
            format, {terdoc::RevisionKind::Insertion, userName(), QDateTime::currentDateTime()});
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 200));
    }
    cursor.insertText(text, format);
}

void TerWindow::deleteRange(QTextCursor& cursor) {
    if (!m_trackChanges) {
        // Inside an edit block the cursor leaves its column to be measured when it is needed,
        // rather than laying out the paragraph at once (one removal is one undo step either way).
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.endEditBlock();
        return;
    }
    QTextCharFormat deleted;
    terdoc::setRevision(deleted,
                        {terdoc::RevisionKind::Deletion, userName(), QDateTime::currentDateTime()});
    deleted.setFontStrikeOut(true);
    deleted.setForeground(QColor(200, 0, 0));
    cursor.mergeCharFormat(deleted);
    cursor.clearSelection();
}

QString TerWindow::changeTip(int qtPosition) const {
    QTextCursor probe(document());
    probe.setPosition(std::clamp(qtPosition + 1, 0, document()->characterCount() - 1));
    const terdoc::Revision revision = terdoc::revisionOf(probe.charFormat());
    if (revision.kind == terdoc::RevisionKind::None) return {};
    const int label =
        revision.kind == terdoc::RevisionKind::Insertion ? MSG_INSERTED_BY : MSG_DELETED_BY;
    return message(label) + revision.author + QStringLiteral("\n") +
           QLocale().toString(revision.time, QLocale::ShortFormat);
}

QString TerWindow::message(int number) const {
    return m_messages.value(number);
}

LRESULT TerWindow::notify(UINT messageId, WPARAM wParam, LPARAM lParam) {
    return m_callback ? m_callback(this, messageId, wParam, lParam) : 0;
}

void TerWindow::notifyChange() {
    m_modified = true;
    const WPARAM wParam = (static_cast<WPARAM>(EN_CHANGE) << 16) | (m_id & 0xFFFF);
    notify(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(this));
}

void TerWindow::activateLinkAt(int qtPosition) {
    QTextCursor probe(document());
    probe.setPosition(qtPosition + 1 <= document()->characterCount() - 1 ? qtPosition + 1
                                                                         : qtPosition);
    const QTextCharFormat format = probe.charFormat();
    if (!format.isAnchor()) return;
    TerLinkRecord record{};
    // Extend over the whole link to report its text.
    QTextBlock block = document()->findBlock(qtPosition);
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().anchorHref() == format.anchorHref() &&
            fragment.charFormat().isAnchor())
            text += fragment.text();
    }
    const QByteArray textBytes = cp1252::encode(text).left(kLinkBufferSize - 1);
    const QByteArray targetBytes = cp1252::encode(format.anchorHref()).left(kLinkBufferSize - 1);
    std::copy(textBytes.begin(), textBytes.end(), record.text);
    std::copy(targetBytes.begin(), targetBytes.end(), record.target);
    notify(TER_LINK_ACTIVATED, 0, reinterpret_cast<LPARAM>(&record));
}

void TerWindow::mouseNotification(WPARAM kind, const QWidget& source, QPoint sourcePoint) {
    const QPoint point = toClient(source, sourcePoint);
    const LPARAM lParam = (point.x() & 0xFFFF) | ((point.y() & 0xFFFF) << 16);
    notify(TER_MOUSE, kind, lParam);
}

void TerWindow::setPageMode(bool on) {
    ensureLaidOut();
    const QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && (focused == this || isAncestorOf(focused));
    m_pageMode = on;
    m_stack->setCurrentIndex(on ? 1 : 0);
    setFocusProxy(on ? static_cast<QWidget*>(m_pageView) : m_edit);
    if (hadFocus) setFocus();  // the view now shown takes the keys
    if (on) m_pageView->updateSize();
}

void TerWindow::setZoom(int percent) {
    ensureLaidOut();
    m_zoom = percent;
    m_edit->setZoom(percent / 100.0);
    m_pageView->updateSize();
}

DWORD TerWindow::setFlags(int word, bool set, DWORD flags) {
    const DWORD previous = m_flags[word];
    m_flags[word] = set ? (previous | flags) : (previous & ~flags);
    return previous;
}

void TerWindow::setPaintEnabled(bool on) {
    m_paintEnabled = on;
    edit()->setUpdatesEnabled(on);
    if (on) repaintNow();
}

void TerWindow::setLiveSpelling(bool on) {
    m_liveSpelling = on;
    for (QTextDocument* document : {body(), header(), footer()})
        followLiveSpelling(*this, *document);
    for (const MarginDocument& margin : marginDocuments(m_content))
        followLiveSpelling(*this, *margin.document);
    repaintNow();
}

void TerWindow::setFootnotesShown(bool on) {
    m_footnotesShown = on;
    m_notes->refresh();
}

void TerWindow::setEndnotesShown(bool on) {
    m_endnotesShown = on;
    m_notes->refresh();
}

void TerWindow::setHeaderFooterMode(bool on) {
    m_headerFooterMode = on;
    if (!on) setTarget(Target::Body);
}

void TerWindow::setBackground(const QColor& colour) {
    m_background = colour;
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Base, colour);
    edit()->setPalette(palette);
}

void TerWindow::repaintNow() {
    if (!m_paintEnabled) return;
    showCaret();  // a layout that waits is made by the paint itself
    if (m_pageMode) m_pageView->updateSize();
    m_edit->viewport()->update();
}

void TerWindow::setReadOnly(bool on) {
    m_readOnly = on;
    m_edit->setReadOnly(on);
}

}  // namespace ter
