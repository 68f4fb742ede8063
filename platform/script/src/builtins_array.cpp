// Arrays, objects and the language's constants.

#include "builtins_util.h"

#include "dictionary_impl.h"

#include "com/creation.h"

#include <random>

namespace script {

using namespace oleaut;

namespace {

Variant ArrayOf(Interpreter&, Args& a) {
    return Variant(SafeArray::vector(a));
}

Variant bound(Interpreter& in, Args& a, bool upper) {
    const Variant& v = a[0];
    if (!v.isArray()) throw ScriptError(kErrTypeMismatch);
    const std::int32_t dim = intArg(in, a, 1, 1);
    const SafeArray& arr = v.array();
    if (dim < 1 || dim > arr.dimensions()) throw ScriptError(kErrSubscript);
    return Variant(upper ? arr.ubound(dim) : arr.lbound(dim));
}
Variant LBound(Interpreter& in, Args& a) {
    return bound(in, a, false);
}
Variant UBound(Interpreter& in, Args& a) {
    return bound(in, a, true);
}

Variant Split(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    const QString s = toText(v);
    const QString delim = given(a, 1) ? toText(arg(in, a, 1)) : QStringLiteral(" ");
    const std::int32_t count = intArg(in, a, 2, -1);
    const bool text = textCompareArg(in, a, 3);
    if (count < -1) throw ScriptError(kErrInvalidCall);
    std::vector<Variant> parts;
    if (!s.isEmpty() && count != 0) {
        if (delim.isEmpty()) {
            parts.emplace_back(s);
        } else {
            qsizetype pos = 0;
            while (count < 0 || static_cast<std::int32_t>(parts.size()) < count - 1) {
                const qsizetype hit =
                    s.indexOf(delim, pos, text ? Qt::CaseInsensitive : Qt::CaseSensitive);
                if (hit < 0) break;
                parts.emplace_back(s.mid(pos, hit - pos));
                pos = hit + delim.size();
            }
            parts.emplace_back(s.mid(pos));
        }
    }
    return Variant(SafeArray::vector(std::move(parts)));
}

Variant Join(Interpreter& in, Args& a) {
    const Variant& v = a[0];
    if (!v.isArray() || v.array().dimensions() > 1) throw ScriptError(kErrTypeMismatch);
    const QString delim = given(a, 1) ? toText(arg(in, a, 1)) : QStringLiteral(" ");
    QStringList parts;
    for (const Variant& e : v.array().elements())
        parts << (e.isNull() ? QString() : toText(in.defaultValue(e)));
    return Variant(parts.join(delim));
}

Variant Filter(Interpreter& in, Args& a) {
    const Variant& v = a[0];
    if (!v.isArray() || v.array().dimensions() != 1) throw ScriptError(kErrTypeMismatch);
    const Variant sought = arg(in, a, 1);
    if (sought.isNull()) throw ScriptError(kErrInvalidNull);
    const QString s = toText(sought);
    const bool include = !given(a, 2) || toBoolean(arg(in, a, 2));
    const bool text = textCompareArg(in, a, 3);
    std::vector<Variant> out;
    for (const Variant& e : v.array().elements()) {
        if (e.isNull()) throw ScriptError(kErrInvalidNull);
        const QString item = toText(e);
        if (item.contains(s, text ? Qt::CaseInsensitive : Qt::CaseSensitive) == include)
            out.emplace_back(item);
    }
    return Variant(SafeArray::vector(std::move(out)));
}

Variant CreateObject(Interpreter& in, Args& a) {
    const QString progId = toText(arg(in, a, 0));
    if (progId.compare(QLatin1String("Scripting.Dictionary"), Qt::CaseInsensitive) == 0)
        return Variant(makeDictionary());
    DispatchPtr object;
    try {
        object = in.createObject ? in.createObject(progId) : com::CreateObject(progId);
    } catch (const AutomationError&) {
        throw ScriptError(kErrCannotCreateObject).about(progId);
    }
    if (!object) throw ScriptError(kErrCannotCreateObject).about(progId);
    return Variant(object);
}

Variant Err(Interpreter& in, Args&) {
    return Variant(in.errObject());
}

}  // namespace

double Interpreter::rnd(double arg) {
    // The runtime's generator: a 24-bit linear congruence, so that Randomize n repeats a series.
    if (arg == 0) return m_lastRnd;
    if (arg < 0) {
        float f = static_cast<float>(arg);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        m_rndState = (bits + (bits >> 24)) & 0xFFFFFF;
    }
    m_rndState = (m_rndState * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFF;
    m_lastRnd = static_cast<float>(m_rndState) / 16777216.0f;
    return m_lastRnd;
}

void Interpreter::randomize(const Variant* seed) {
    double s = 0;
    if (seed && !seed->isEmpty()) {
        s = toDouble(*seed);
    } else {
        s = std::random_device{}();
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &s, sizeof bits);
    const std::uint32_t hi = static_cast<std::uint32_t>(bits >> 32);
    const std::uint32_t mix = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
    m_rndState = (m_rndState & 0xFF) | (mix & 0xFFFF00);
}

void addArrayBuiltins(BuiltinTable& t) {
    t.insert(QStringLiteral("ARRAY"), {ArrayOf, 0, 1 << 20});
    t.insert(QStringLiteral("LBOUND"), {LBound, 1, 2});
    t.insert(QStringLiteral("UBOUND"), {UBound, 1, 2});
    t.insert(QStringLiteral("SPLIT"), {Split, 1, 4});
    t.insert(QStringLiteral("JOIN"), {Join, 1, 2});
    t.insert(QStringLiteral("FILTER"), {Filter, 2, 4});
    t.insert(QStringLiteral("CREATEOBJECT"), {CreateObject, 1, 2});
    t.insert(QStringLiteral("ERR"), {Err, 0, 0});
}

}  // namespace script
