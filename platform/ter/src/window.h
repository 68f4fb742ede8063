#pragma once
// The control's window: a widget that holds the document (control_document.h), an editing surface
// over it for the normal view, a page view that draws the pages as printed, and the control's
// options, texts and bindings.

#include "control_document.h"
#include "control_state.h"
#include "page_setup.h"
#include "table_edges.h"
#include "ter/constants.h"
#include "ter/types.h"
#include "terdoc/document.h"
#include "text_map.h"

#include <QBasicTimer>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <optional>

class QStackedLayout;
class QTextDocument;

namespace ter {

class NotesPane;
class PageLayout;
class PageView;
class TerWindow;

// The background the control gives a field's text, so that fields stand out from what is typed.
inline QBrush fieldShade() {
    return QBrush(QColor(224, 224, 224));
}

// The normal view's editing surface. Keys go through the control's rules first (protected text,
// fields deleted whole, tracked changes, autocorrection).
class TextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TextEdit(TerWindow& owner);
    void handleKey(QKeyEvent* event);  // the page view forwards its keys here
    // The normal view at a zoom: the text is laid out for the viewport's width at that zoom and
    // drawn scaled; points of the viewport are mapped back to the text.
    void setZoom(double factor);
    double zoomFactor() const { return m_zoom; }
    int positionAt(QPoint viewportPoint) const;
    // A rectangle of the text's layout as the viewport shows it, scrolled and zoomed.
    QRectF toViewport(const QRectF& layoutRect) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Whatever reaches the surface finds it laid out, with the caret the host placed.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;  // and the tooltip of a tracked change
    QMimeData* createMimeDataFromSelection() const override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void repaintLayout(const QRectF& layoutRect);
    void revealLayout(const QRectF& layoutRect);

private:
    bool zoomed() const { return m_zoom != 1.0; }
    QMouseEvent unzoomed(const QMouseEvent& event) const;
    void fitToZoom();
    void restartBlink();
    void rememberPointedSelection(QPoint viewportPoint);
    void repaintCaret();

    TerWindow& m_owner;
    double m_zoom = 1.0;
    QBasicTimer m_blink;  // the caret's blink while zoomed, when the text edit's own is not drawn
    bool m_caretOn = true;
};

enum class Target { Body, Header, Footer };

class TerWindow : public QWidget {
    Q_OBJECT
public:
    TerWindow(QWidget* parent, DWORD style, int id);
    ~TerWindow() override;

    static TerWindow* live(HWND hwnd);

    ControlDocument& content() { return m_content; }
    const ControlDocument& content() const { return m_content; }
    QTextDocument* document() const;  // the one being edited
    QTextDocument* body() const { return m_content.body(); }
    terdoc::Document& model() { return m_content.model(); }
    // The header and footer that the header and footer editing works on: the first section's
    // default ones unless editMargins chose those of another section or kind of page.
    QTextDocument* header() const { return m_editedHeader ? m_editedHeader : defaultHeader(); }
    QTextDocument* footer() const { return m_editedFooter ? m_editedFooter : defaultFooter(); }
    QTextDocument* defaultHeader() const { return m_content.defaultHeader(); }
    QTextDocument* defaultFooter() const { return m_content.defaultFooter(); }
    // Those of the section with index `section`; nullptr: the first section's default one.
    void editMargins(QTextDocument* header, QTextDocument* footer, int section);
    int editedSection() const { return m_editedSection; }
    Target target() const { return m_target; }
    void setTarget(Target target);
    // The editing surface, laid out and showing the caret: whoever uses it directly gets it up
    // to date first.
    TextEdit* edit() {
        ensureLaidOut();
        return m_edit;
    }
    QTextCursor cursor() const;
    // The caret reaches the editing surface when it is next shown or used: placing it there
    // scrolls to it and lays out its paragraph, which a run of calls from the host need not pay.
    void setCursor(const QTextCursor& cursor);
    // An edit from the host. Without repaint (or with painting off) the host is making a run of
    // changes and asks for the result later: from the second such edit on, the edited document
    // is not laid out for the view until the view is drawn, used, or asked for its layout
    // (ensureLaidOut).
    void hostEdit(BOOL repaint);
    void ensureLaidOut();
    void ensureLaidOutSoon();  // once the event loop runs again
    bool layoutDeferred() const { return m_deferred != nullptr; }
    const TextMap& map();  // of the document being edited, kept up to date with its changes
    PageLayout& layout();  // pages of the body, rebuilt after changes
    const PageLayout* builtLayout() const { return m_layout.get(); }  // nullptr: to be rebuilt
    void invalidate();  // both read again, after the document was replaced
    void invalidateLayout();

    // Edits that must leave the document untouched.
    bool editable() const { return !m_readOnly; }
    bool selectionTouchesProtected(const QTextCursor& cursor) const;
    // Whether the selection may go: one that covers part of a table and text outside it is
    // refused, protected text is refused with protectedMessage, a whole frame is asked about.
    bool mayDelete(const QTextCursor& cursor, int protectedMessage);
    bool deleteSelectionChecked(QTextCursor& cursor);  // mayDelete, then deleteRange
    void insertPlainText(QTextCursor& cursor, const QString& text);
    void deleteRange(QTextCursor& cursor);  // honours change tracking

    // The control's texts and notifications.
    QString message(int number) const;
    QString changeTip(int qtPosition) const;  // who made the tracked change there, and when
    void setMessage(int number, const QString& text) { m_messages[number] = text; }
    LRESULT notify(UINT message, WPARAM wParam, LPARAM lParam);
    void notifyChange();
    void activateLinkAt(int qtPosition);
    // Points reach the host in the control's client coordinates, whichever view got them.
    void mouseNotification(WPARAM kind, const QWidget& source, QPoint point);
    QPoint toClient(const QWidget& source, QPoint point) const { return source.mapTo(this, point); }
    QPoint fromClient(const QWidget& target, QPoint point) const {
        return target.mapFrom(this, point);
    }

    void setPageMode(bool on);
    bool pageMode() const { return m_pageMode; }
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    void repaintNow();
    void setReadOnly(bool on);
    bool readOnly() const { return m_readOnly; }

    // The host's binding.
    void setCallback(TerCallbackProc callback) { m_callback = callback; }
    void setUserData(void* data) { m_userData = data; }
    void* userData() const { return m_userData; }
    // The option words of SetTerFlags to SetTerFlags5 (0 to 4); the word as it was comes back.
    DWORD setFlags(int word, bool set, DWORD flags);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // With painting off nothing is drawn; turning it on draws the views at once.
    bool paintEnabled() const { return m_paintEnabled; }
    void setPaintEnabled(bool on);
    bool tracksChanges() const { return m_trackChanges; }
    void setTrackChanges(bool on) { m_trackChanges = on; }
    // Misspelt words underlined as they are typed, in the body and in every header and footer.
    bool liveSpelling() const { return m_liveSpelling; }
    void setLiveSpelling(bool on);
    // The normal view lists the footnotes and the endnotes below the text.
    bool footnotesShown() const { return m_footnotesShown; }
    bool endnotesShown() const { return m_endnotesShown; }
    void setFootnotesShown(bool on);
    void setEndnotesShown(bool on);
    // The header and footer may be edited in place; leaving the mode goes back to the body.
    bool headerFooterMode() const { return m_headerFooterMode; }
    void setHeaderFooterMode(bool on);
    int saveFormat() const { return m_saveFormat; }
    void setSaveFormat(int format) { m_saveFormat = format; }
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    // The colour of the paper behind the text, in both views.
    const QColor& background() const { return m_background; }
    void setBackground(const QColor& colour);

    const PrinterChoice& printer() const { return m_printer; }
    void setPrinter(const PrinterChoice& printer) { m_printer = printer; }
    void setPrintMode(bool on) { m_printMode = on; }
    bool printing() const { return m_printing; }
    void setPrinting(bool on) { m_printing = on; }

    CommandOptions& options() { return m_options; }
    const CommandOptions& options() const { return m_options; }
    AutoCorrect& autoCorrect() { return m_autoCorrect; }
    const AutoCorrect& autoCorrect() const { return m_autoCorrect; }
    Bookmarks& bookmarks() { return m_bookmarks; }
    FontTable& fontTable() { return m_fontTable; }
    AskedSelection& askedSelection() { return m_askedSelection; }
    const AskedSelection& askedSelection() const { return m_askedSelection; }

private:
    void connectDocument(QTextDocument* document);
    bool followLayout(int position, int removed, int added);
    void showCaret();

    ControlDocument m_content;
    TerCallbackProc m_callback = nullptr;
    void* m_userData = nullptr;
    int m_id = 0;
    DWORD m_style = 0;  // as the host created the window
    DWORD m_flags[5] = {0, 0, 0, 0, 0};
    bool m_modified = false;
    bool m_paintEnabled = true;
    bool m_trackChanges = false;
    bool m_liveSpelling = false;
    bool m_footnotesShown = false;
    bool m_endnotesShown = false;
    bool m_headerFooterMode = false;
    int m_saveFormat = SAVE_DEFAULT;
    int m_language = kLanguageSpanishModern;
    QColor m_background = Qt::white;
    PrinterChoice m_printer;
    bool m_printMode = false;
    bool m_printing = false;
    CommandOptions m_options;
    AutoCorrect m_autoCorrect;
    Bookmarks m_bookmarks;
    FontTable m_fontTable;
    AskedSelection m_askedSelection;
    QTextDocument* m_editedHeader = nullptr;
    QTextDocument* m_editedFooter = nullptr;
    int m_editedSection = 0;
    Target m_target = Target::Body;
    TextEdit* m_edit;
    NotesPane* m_notes;
    PageView* m_pageView;
    QStackedLayout* m_stack;
    QMap<int, QString> m_messages;
    std::unique_ptr<TextMap> m_map;
    const QTextDocument* m_mapDocument = nullptr;
    std::unique_ptr<PageLayout> m_layout;
    bool m_layoutFollowed = false;  // by the last change of the body
    // A document whose layout waits: its page size is null while it waits, which Qt's layout
    // takes as "nothing to lay out", and the size it had comes back when it is laid out again.
    QPointer<QTextDocument> m_deferred;
    QSizeF m_deferredPageSize;
    std::optional<QTextCursor> m_caret;  // not yet given to the editing surface
    int m_editsNotShown = 0;             // host edits since the view was last brought up to date
    bool m_caretShowPosted = false;
    bool m_layoutPosted = false;
    bool m_pageMode = false;
    bool m_readOnly = false;
    int m_zoom = 100;
};

// The selected text as plain text: fields give their visible text, paragraphs end in CR LF.
QString plainSelectedText(TerWindow& window);

// The live control of a handle, or nullptr.
inline TerWindow* control(HWND hwnd) {
    return TerWindow::live(hwnd);
}

}  // namespace ter
