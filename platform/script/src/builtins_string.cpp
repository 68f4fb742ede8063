// String functions.

#include "builtins_util.h"

#include "base/cp1252.h"

namespace script {

using namespace oleaut;

namespace {

Qt::CaseSensitivity cs(bool text) {
    return text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

Variant Len(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) return Variant::null();
    return Variant(static_cast<std::int32_t>(toText(v).size()));
}

Variant leftOrRight(Interpreter& in, Args& a, bool left) {
    const Variant v = arg(in, a, 0);
    const std::int32_t n = toLong(arg(in, a, 1));
    if (n < 0) throw ScriptError(kErrInvalidCall);
    if (v.isNull()) return Variant::null();
    const QString s = toText(v);
    return Variant(left ? s.left(n) : s.right(n));
}
Variant Left(Interpreter& in, Args& a) {
    return leftOrRight(in, a, true);
}
Variant Right(Interpreter& in, Args& a) {
    return leftOrRight(in, a, false);
}

Variant Mid(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    const std::int32_t start = toLong(arg(in, a, 1));
    const std::int32_t len = intArg(in, a, 2, -1);
    if (start < 1 || (given(a, 2) && len < 0)) throw ScriptError(kErrInvalidCall);
    if (v.isNull()) return Variant::null();
    return Variant(toText(v).mid(start - 1, len));
}

Variant InStr(Interpreter& in, Args& a) {
    // InStr([start,] text, sought[, compare]): with three or four arguments the first is the
    // start.
    std::size_t first = 0;
    std::int32_t start = 1;
    if (a.size() >= 3) {
        const Variant s = arg(in, a, 0);
        if (s.isNull()) throw ScriptError(kErrInvalidNull);
        start = toLong(s);
        first = 1;
    }
    if (start < 1) throw ScriptError(kErrInvalidCall);
    const bool text = a.size() == 4 && textCompareArg(in, a, 3);
    const Variant hay = arg(in, a, first), needle = arg(in, a, first + 1);
    if (hay.isNull() || needle.isNull()) return Variant::null();
    const QString h = toText(hay), n = toText(needle);
    if (start > h.size()) return Variant(std::int32_t(0));
    if (n.isEmpty()) return Variant(start);
    return Variant(static_cast<std::int32_t>(h.indexOf(n, start - 1, cs(text)) + 1));
}

Variant InStrRev(Interpreter& in, Args& a) {
    const Variant hay = arg(in, a, 0), needle = arg(in, a, 1);
    const std::int32_t start = intArg(in, a, 2, -1);
    const bool text = textCompareArg(in, a, 3);
    if (start == 0 || start < -1) throw ScriptError(kErrInvalidCall);
    if (hay.isNull() || needle.isNull()) return Variant::null();
    const QString h = toText(hay), n = toText(needle);
    const qsizetype from = start == -1 ? h.size() : start;
    if (from > h.size()) return Variant(std::int32_t(0));
    if (n.isEmpty()) return Variant(static_cast<std::int32_t>(from));
    if (n.size() > from) return Variant(std::int32_t(0));
    return Variant(static_cast<std::int32_t>(h.lastIndexOf(n, from - n.size(), cs(text)) + 1));
}

Variant Replace(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    const QString s = toText(v), find = toText(arg(in, a, 1)), with = toText(arg(in, a, 2));
    const std::int32_t start = intArg(in, a, 3, 1);
    const std::int32_t count = intArg(in, a, 4, -1);
    const bool text = textCompareArg(in, a, 5);
    if (start < 1 || count < -1) throw ScriptError(kErrInvalidCall);
    // The result starts at `start`: what comes before it is dropped, as VBScript does.
    QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0) return Variant(rest);
    QString out;
    qsizetype pos = 0;
    int done = 0;
    while (count < 0 || done < count) {
        const qsizetype hit = rest.indexOf(find, pos, cs(text));
        if (hit < 0) break;
        requireStringLength(out.size() + (hit - pos) + with.size());
        out += rest.mid(pos, hit - pos) + with;
        pos = hit + find.size();
        ++done;
    }
    return Variant(out + rest.mid(pos));
}

Variant trimmed(Interpreter& in, Args& a, bool left, bool right) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) return Variant::null();
    QString s = toText(v);
    qsizetype b = 0, e = s.size();
    if (left)
        while (b < e && s[b] == QLatin1Char(' ')) ++b;
    if (right)
        while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return Variant(s.mid(b, e - b));
}
Variant Trim(Interpreter& in, Args& a) {
    return trimmed(in, a, true, true);
}
Variant LTrim(Interpreter& in, Args& a) {
    return trimmed(in, a, true, false);
}
Variant RTrim(Interpreter& in, Args& a) {
    return trimmed(in, a, false, true);
}

Variant UCase(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    return v.isNull() ? v : Variant(toText(v).toUpper());
}
Variant LCase(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    return v.isNull() ? v : Variant(toText(v).toLower());
}

Variant Space(Interpreter& in, Args& a) {
    const std::int32_t n = toLong(arg(in, a, 0));
    if (n < 0) throw ScriptError(kErrInvalidCall);
    if (n > kMaxStringLength) throw ScriptError(kErrOutOfStringSpace);
    return Variant(QString(n, QLatin1Char(' ')));
}

QChar charOfCode(std::int32_t code);

Variant String(Interpreter& in, Args& a) {
    const std::int32_t n = toLong(arg(in, a, 0));
    const Variant c = arg(in, a, 1);
    if (n < 0) throw ScriptError(kErrInvalidCall);
    if (n > kMaxStringLength) throw ScriptError(kErrOutOfStringSpace);
    if (c.isNull()) return Variant::null();
    QChar ch;
    if (c.vt() == VT_BSTR) {
        if (c.bstr().isEmpty()) throw ScriptError(kErrInvalidCall);
        ch = c.bstr()[0];
    } else {
        ch = charOfCode(toLong(c) & 0xFF);
    }
    return Variant(QString(n, ch));
}

Variant StrComp(Interpreter& in, Args& a) {
    const Variant l = arg(in, a, 0), r = arg(in, a, 1);
    const bool text = textCompareArg(in, a, 2);
    if (l.isNull() || r.isNull()) return Variant::null();
    const int c = QString::compare(toText(l), toText(r), cs(text));
    return Variant(static_cast<std::int16_t>(c < 0 ? -1 : c > 0 ? 1 : 0));
}

Variant StrReverse(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    QString s = toText(v);
    std::reverse(s.begin(), s.end());
    return Variant(s);
}

Variant Asc(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    const QString s = toText(v);
    if (s.isEmpty()) throw ScriptError(kErrInvalidCall);
    const int code = cp1252::encodeChar(s[0]);
    return Variant(static_cast<std::int16_t>(code < 0 ? '?' : code));
}

Variant AscW(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    const QString s = toText(v);
    if (s.isEmpty()) throw ScriptError(kErrInvalidCall);
    return Variant(static_cast<std::int16_t>(s[0].unicode()));
}

QChar charOfCode(std::int32_t code) {
    return cp1252::decodeByte(static_cast<unsigned char>(code));
}

Variant Chr(Interpreter& in, Args& a) {
    const std::int32_t code = toLong(arg(in, a, 0));
    if (code < 0 || code > 255) throw ScriptError(kErrInvalidCall);
    return Variant(QString(charOfCode(code)));
}

Variant ChrW(Interpreter& in, Args& a) {
    const std::int32_t code = toLong(arg(in, a, 0));
    if (code < -32768 || code > 65535) throw ScriptError(kErrInvalidCall);
    return Variant(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
}

}  // namespace

void addStringBuiltins(BuiltinTable& t) {
    t.insert(QStringLiteral("LEN"), {Len, 1, 1});
    t.insert(QStringLiteral("LEFT"), {Left, 2, 2});
    t.insert(QStringLiteral("RIGHT"), {Right, 2, 2});
    t.insert(QStringLiteral("MID"), {Mid, 2, 3});
    t.insert(QStringLiteral("INSTR"), {InStr, 2, 4});
    t.insert(QStringLiteral("INSTRREV"), {InStrRev, 2, 4});
    t.insert(QStringLiteral("REPLACE"), {Replace, 3, 6});
    t.insert(QStringLiteral("TRIM"), {Trim, 1, 1});
    t.insert(QStringLiteral("LTRIM"), {LTrim, 1, 1});
    t.insert(QStringLiteral("RTRIM"), {RTrim, 1, 1});
    t.insert(QStringLiteral("UCASE"), {UCase, 1, 1});
    t.insert(QStringLiteral("LCASE"), {LCase, 1, 1});
    t.insert(QStringLiteral("SPACE"), {Space, 1, 1});
    t.insert(QStringLiteral("STRING"), {String, 2, 2});
    t.insert(QStringLiteral("STRCOMP"), {StrComp, 2, 3});
    t.insert(QStringLiteral("STRREVERSE"), {StrReverse, 1, 1});
    t.insert(QStringLiteral("ASC"), {Asc, 1, 1});
    t.insert(QStringLiteral("ASCW"), {AscW, 1, 1});
    t.insert(QStringLiteral("CHR"), {Chr, 1, 1});
    t.insert(QStringLiteral("CHRW"), {ChrW, 1, 1});
}

}  // namespace script
