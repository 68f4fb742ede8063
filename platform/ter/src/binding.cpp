// The control's window class, its binding to the host, its commands and its state.

#include "commands.h"
#include "operations.h"
#include "page_layout.h"
#include "sections.h"
#include "window.h"

#include "spell/spell.h"
#include "ter/spell_hook.h"
#include "ter/ter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ter {

namespace {

bool g_classRegistered = false;

// The spelling layer, as the control consults it unless a host installs another checker.
class SpellLayer : public TerSpeller {
public:
    bool isCorrect(const QString& word) override { return SpellCheckWord(word); }
    QStringList suggestions(const QString& word) override { return SpellSuggest(word); }
    void addToUserDictionary(const QString& word) override { SpellAddWord(word); }
};
SpellLayer g_spellLayer;
TerSpeller* g_speller = &g_spellLayer;
constexpr const char* kVersion = "14.0";

DWORD setFlags(HWND hwnd, int word, BOOL set, DWORD flags) {
    TerWindow* window = control(hwnd);
    return window ? window->setFlags(word, set, flags) : 0;
}

int frameCount(const QTextDocument& document) {
    int frames = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (!qobject_cast<QTextTable*>(frame)) ++frames;
    }
    return frames;
}

}  // namespace

void SetTerSpeller(TerSpeller* speller) {
    g_speller = speller ? speller : &g_spellLayer;
}

TerSpeller* GetTerSpeller() {
    return g_speller;
}

BOOL TerRegisterClass() {
    g_classRegistered = true;
    return TRUE;
}

HWND CreateTerWindow(const char* className, DWORD style, QWidget* parent, int id) {
    if (!g_classRegistered || !className ||
        QLatin1String(className) != QLatin1String(kTerClassName))
        return nullptr;
    return new TerWindow(parent, style, id);
}

void DestroyTerWindow(HWND hwnd) {
    delete control(hwnd);
}

QWidget* TerWidget(HWND hwnd) {
    return control(hwnd);
}

LRESULT TerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    TerWindow* window = control(hwnd);
    if (!window || message != WM_COMMAND) return 0;
    const int command = static_cast<int>(wParam & 0xFFFF);
    const int before = window->document()->revision();
    const bool done = runCommand(*window, command);
    if (window->document()->revision() != before) window->notifyChange();
    return done ? 1 : 0;
}

TerWindowProcType GetTerClassWindowProc() {
    return g_classRegistered ? &TerWindowProc : nullptr;
}

DWORD SetTerFlags(HWND hwnd, BOOL set, DWORD flags) {
    return setFlags(hwnd, 0, set, flags);
}
DWORD SetTerFlags2(HWND hwnd, BOOL set, DWORD flags) {
    return setFlags(hwnd, 1, set, flags);
}
DWORD SetTerFlags3(HWND hwnd, BOOL set, DWORD flags) {
    return setFlags(hwnd, 2, set, flags);
}
DWORD SetTerFlags4(HWND hwnd, BOOL set, DWORD flags) {
    return setFlags(hwnd, 3, set, flags);
}
DWORD SetTerFlags5(HWND hwnd, BOOL set, DWORD flags) {
    return setFlags(hwnd, 4, set, flags);
}

BOOL SetTerCallback(HWND hwnd, TerCallbackProc proc) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setCallback(proc);
    return TRUE;
}

BOOL SetTerUserData(HWND hwnd, void* data) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setUserData(data);
    return TRUE;
}

void* GetTerUserData(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? window->userData() : nullptr;
}

int GetTerCommandEnable(HWND hwnd, int command) {
    TerWindow* window = control(hwnd);
    if (!window || !window->options().isAllowed(command)) return kCommandDisabled;
    return commandEnabled(*window, command) ? kCommandEnabled : kCommandDisabled;
}

int GetTerCommandCheck(HWND hwnd, int command) {
    TerWindow* window = control(hwnd);
    return window && commandChecked(*window, command) ? kCommandChecked : 0;
}

int GetTerCommandState(HWND hwnd, int command) {
    TerWindow* window = control(hwnd);
    return window && commandChecked(*window, command) ? 1 : 0;
}

BOOL TerRunCommand(HWND hwnd, int command) {
    return TerWindowProc(hwnd, WM_COMMAND, static_cast<WPARAM>(command), 0) ? TRUE : FALSE;
}

BOOL SetTerCommandFlag(HWND hwnd, int command, BOOL flag) {
    // A command whose flag is off stays out of the control's own keyboard and menu use; the host
    // may still run it.
    TerWindow* window = control(hwnd);
    if (!window || !commandKnown(command)) return FALSE;
    window->options().allow(command, flag);
    return TRUE;
}

BOOL SetTerMessageText(HWND hwnd, int number, const QString& text) {
    TerWindow* window = control(hwnd);
    if (!window || window->message(number).isNull()) return FALSE;
    window->setMessage(number, text);
    return TRUE;
}

QString GetTerMessageText(HWND hwnd, int number) {
    TerWindow* window = control(hwnd);
    return window ? window->message(number) : QString();
}

QString GetTerVersion() {
    return QString::fromLatin1(kVersion);
}

BOOL GetTerState(HWND hwnd, TerState* state) {
    TerWindow* window = control(hwnd);
    if (!window || !state) return FALSE;
    long line = 0;
    int col = 0;
    GetTerCursorPos(hwnd, &line, &col);
    state->pageCount = window->layout().pageCount();
    state->currentLine = static_cast<int>(line);
    state->currentColumn = col;
    // The caret's own page: a paragraph that runs over several pages has the caret on a later
    // one than the page its line begins on.
    state->currentPage = window->target() == Target::Body
                             ? window->layout().pageOfPosition(window->cursor().position()) + 1
                             : 1;
    state->textLength = window->map().terLength();
    state->modified = window->isModified();
    state->readOnly = window->readOnly();
    return TRUE;
}

BOOL SetTerReadOnly(HWND hwnd, BOOL readOnly) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setReadOnly(readOnly);
    return TRUE;
}

BOOL SetTerModified(HWND hwnd, BOOL modified) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setModified(modified);
    return TRUE;
}

BOOL GetTerModified(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window && window->isModified();
}

BOOL TerAddAutoCorrect(HWND hwnd, const QString& word, const QString& replacement) {
    TerWindow* window = control(hwnd);
    if (!window || word.isEmpty()) return FALSE;
    window->autoCorrect().add(word, replacement);
    return TRUE;
}

BOOL TerOwnsRightClick(HWND hwnd) {
    // The control has no right-click menu of its own: the host's menu always applies.
    (void)hwnd;
    return FALSE;
}

BOOL SetTerBackground(HWND hwnd, COLORREF colour, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setBackground(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    if (repaint) window->repaintNow();
    return TRUE;
}

int SetTerZoom(HWND hwnd, int percent) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    if (percent == kZoomQuery) return window->zoom();
    if (percent < kMinZoom || percent > kMaxZoom) return 0;
    window->setZoom(percent);
    return percent;
}

// Without repaint the layout of a run of edits still waits for the view to be drawn; with it,
// the run is over and the view is laid out now.
BOOL TerRepaint(HWND hwnd, BOOL full) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    if (full) window->ensureLaidOut();
    window->repaintNow();
    return TRUE;
}

// The position map follows every change as it happens; what a re-layout renews is the pages.
BOOL TerReformat(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->invalidateLayout();
    if (repaint) {
        window->ensureLaidOut();
        window->repaintNow();
    }
    return TRUE;
}

BOOL TerEnablePaint(HWND hwnd, BOOL enable) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setPaintEnabled(enable);
    return TRUE;
}

BOOL TerEndUpdate(HWND hwnd) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->invalidateLayout();
    window->ensureLaidOut();
    window->repaintNow();
    return TRUE;
}

int GetTerItemList(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? window->fontTable().count() : 0;
}

BOOL TerClearItem(HWND hwnd, int index, int) {
    // Clears an entry of the font-id table; the first two are the defaults and stay.
    TerWindow* window = control(hwnd);
    return window && window->fontTable().clear(index);
}

long GetTerDocValue(HWND hwnd, int id) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    switch (id) {
        case DOC_LINES:
            return window->body()->blockCount();
        case DOC_FRAMES:
            return 1 + frameCount(*window->body());  // the body is frame 0
        case DOC_UNITS:
            return sectionCount(window->content());
        default:
            return 0;
    }
}

long GetTerLineValue(HWND hwnd, long line, int id) {
    TerWindow* window = control(hwnd);
    if (!window || id != LINE_FRAME) return 0;
    const QTextBlock block = window->body()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid()) return 0;
    const QList<QTextFrame*> frames = window->body()->rootFrame()->childFrames();
    int number = 0;
    for (QTextFrame* frame : frames) {
        if (qobject_cast<QTextTable*>(frame)) continue;
        ++number;
        if (block.position() >= frame->firstPosition() && block.position() <= frame->lastPosition())
            return number;
    }
    return 0;
}

BOOL SetTerLanguage(HWND hwnd, int language) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->setLanguage(language);
    return TRUE;
}

int GetTerLanguage(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? window->language() : 0;
}

BOOL SetTerDefaultFont(HWND hwnd, const QString& face, int points) {
    TerWindow* window = control(hwnd);
    if (!window || face.isEmpty() || points <= 0) return FALSE;
    const QFont font = terdoc::Document::defaultFont(face, points);
    for (QTextDocument* document : {window->body(), window->header(), window->footer()})
        document->setDefaultFont(font);
    QTextCursor cursor = window->cursor();
    QTextCharFormat format = cursor.charFormat();
    format.setFontFamilies({face});
    format.setFontPointSize(points);
    cursor.setCharFormat(format);
    window->setCursor(cursor);
    window->invalidate();
    return TRUE;
}

}  // namespace ter
