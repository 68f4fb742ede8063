// Text search in the control's positions.

#include "window.h"

#include "ter/ter.h"

namespace ter {

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool wholeWordAt(const QString& text, long at, long length) {
    const bool startOk = at == 0 || !isWordCharacter(text.at(at - 1));
    const bool endOk = at + length >= text.size() || !isWordCharacter(text.at(at + length));
    return startOk && endOk;
}

}  // namespace

long TerSearchText(HWND hwnd, const QString& text, const QString&, UINT flags, long from, long to) {
    TerWindow* window = control(hwnd);
    if (!window || text.isEmpty()) return -1;
    QString needle = text;
    if (flags & kSearchParagraphMark) needle.replace(QStringLiteral("^p"), QStringLiteral("\n"));
    const QString haystack = window->map().terText();
    const long end = to > 0 ? std::min<long>(to, haystack.size()) : haystack.size();
    const Qt::CaseSensitivity sensitivity =
        (flags & kSearchMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    from = std::clamp<long>(from, 0, haystack.size());
    if (flags & kSearchBackward) {
        for (long at = from - 1; at >= 0;) {
            at = haystack.lastIndexOf(needle, at, sensitivity);
            if (at < 0) return -1;
            if (!(flags & kSearchWholeWord) || wholeWordAt(haystack, at, needle.size())) return at;
            --at;
        }
        return -1;
    }
    for (long at = from; at < end;) {
        at = haystack.indexOf(needle, at, sensitivity);
        if (at < 0 || at + needle.size() > end) return -1;
        if (!(flags & kSearchWholeWord) || wholeWordAt(haystack, at, needle.size())) return at;
        ++at;
    }
    return -1;
}

long TerFindText(HWND hwnd, const QString& text, UINT flags, long from) {
    return TerSearchText(hwnd, text, QString(), flags, from, 0);
}

}  // namespace ter
