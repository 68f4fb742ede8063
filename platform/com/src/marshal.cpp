#include "marshal.h"

#include "oleaut/convert.h"

#include <QDBusMetaType>
#include <QDBusVariant>

namespace com::detail {

using oleaut::AutomationError;
using oleaut::Variant;

namespace {

struct Tagged {
    quint16 vt = 0;
};
struct TaggedInt {
    quint16 vt = 0;
    qint32 value = 0;
};
struct TaggedReal {
    quint16 vt = 0;
    double value = 0;
};
struct TaggedLong {
    quint16 vt = 0;
    qint64 value = 0;
};

}  // namespace
}  // namespace com::detail

Q_DECLARE_METATYPE(com::detail::Tagged)
Q_DECLARE_METATYPE(com::detail::TaggedInt)
Q_DECLARE_METATYPE(com::detail::TaggedReal)
Q_DECLARE_METATYPE(com::detail::TaggedLong)

namespace com::detail {
namespace {

QDBusArgument& operator<<(QDBusArgument& a, const Tagged& t) {
    a.beginStructure();
    a << t.vt;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Tagged& t) {
    a.beginStructure();
    a >> t.vt;
    a.endStructure();
    return a;
}
template <class T>
QDBusArgument& writePair(QDBusArgument& a, const T& t) {
    a.beginStructure();
    a << t.vt << t.value;
    a.endStructure();
    return a;
}
template <class T>
const QDBusArgument& readPair(const QDBusArgument& a, T& t) {
    a.beginStructure();
    a >> t.vt >> t.value;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const TaggedInt& t) {
    return writePair(a, t);
}
const QDBusArgument& operator>>(const QDBusArgument& a, TaggedInt& t) {
    return readPair(a, t);
}
QDBusArgument& operator<<(QDBusArgument& a, const TaggedReal& t) {
    return writePair(a, t);
}
const QDBusArgument& operator>>(const QDBusArgument& a, TaggedReal& t) {
    return readPair(a, t);
}
QDBusArgument& operator<<(QDBusArgument& a, const TaggedLong& t) {
    return writePair(a, t);
}
const QDBusArgument& operator>>(const QDBusArgument& a, TaggedLong& t) {
    return readPair(a, t);
}

template <class T>
T read(const QDBusArgument& a) {
    T t;
    a >> t;
    return t;
}

Variant fromStructure(const QDBusArgument& a, const ObjectMapper& objects) {
    const QString sig = a.currentSignature();
    if (sig == QLatin1String("(so)")) return Variant(objects.fromRef(read<DispatchRef>(a)));
    if (sig == QLatin1String("(q)")) {
        const Tagged t = read<Tagged>(a);
        if (t.vt == oleaut::VT_EMPTY) return {};
        if (t.vt == oleaut::VT_NULL) return Variant::null();
    } else if (sig == QLatin1String("(qi)")) {
        const TaggedInt t = read<TaggedInt>(a);
        if (t.vt == oleaut::VT_ERROR) return Variant(oleaut::ErrorCode{t.value});
    } else if (sig == QLatin1String("(qd)")) {
        const TaggedReal t = read<TaggedReal>(a);
        if (t.vt == oleaut::VT_R4) return Variant(static_cast<float>(t.value));
        if (t.vt == oleaut::VT_DATE) return Variant(oleaut::Date{t.value});
    } else if (sig == QLatin1String("(qx)")) {
        const TaggedLong t = read<TaggedLong>(a);
        if (t.vt == oleaut::VT_CY) return Variant(oleaut::Currency{t.value});
    } else if (sig.startsWith(QLatin1Char('a'))) {
        std::vector<Variant> elements;
        a.beginArray();
        while (!a.atEnd()) {
            if (sig == QLatin1String("av"))
                elements.push_back(fromDBus(read<QDBusVariant>(a).variant(), objects));
            else
                elements.push_back(fromDBus(a.asVariant(), objects));
        }
        a.endArray();
        return Variant(oleaut::SafeArray::vector(std::move(elements)));
    }
    throw AutomationError(oleaut::DISP_E_BADVARTYPE);
}

}  // namespace

void registerMarshalTypes() {
    static const bool done = [] {
        qDBusRegisterMetaType<DispatchRef>();
        qDBusRegisterMetaType<Tagged>();
        qDBusRegisterMetaType<TaggedInt>();
        qDBusRegisterMetaType<TaggedReal>();
        qDBusRegisterMetaType<TaggedLong>();
        qRegisterMetaType<QDBusObjectPath>();
        return true;
    }();
    (void)done;
}

QDBusArgument& operator<<(QDBusArgument& a, const DispatchRef& r) {
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, DispatchRef& r) {
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}

QVariant toDBus(const Variant& v, const ObjectMapper& objects) {
    switch (v.vt()) {
        case oleaut::VT_EMPTY:
            return QVariant::fromValue(Tagged{oleaut::VT_EMPTY});
        case oleaut::VT_NULL:
            return QVariant::fromValue(Tagged{oleaut::VT_NULL});
        case oleaut::VT_I2:
            return QVariant::fromValue<short>(v.i2());
        case oleaut::VT_I4:
            return QVariant::fromValue<int>(v.i4());
        case oleaut::VT_R4:
            return QVariant::fromValue(TaggedReal{oleaut::VT_R4, v.r4()});
        case oleaut::VT_R8:
            return QVariant::fromValue<double>(v.r8());
        case oleaut::VT_CY:
            return QVariant::fromValue(TaggedLong{oleaut::VT_CY, v.cy().scaled});
        case oleaut::VT_DATE:
            return QVariant::fromValue(TaggedReal{oleaut::VT_DATE, v.date().serial});
        case oleaut::VT_BSTR:
            return QVariant::fromValue(v.bstr());
        case oleaut::VT_DISPATCH:
            return QVariant::fromValue(objects.toRef(v.dispatch()));
        case oleaut::VT_ERROR:
            return QVariant::fromValue(TaggedInt{oleaut::VT_ERROR, v.error().scode});
        case oleaut::VT_BOOL:
            return QVariant::fromValue<bool>(v.boolVal() != 0);
        case oleaut::VT_UI1:
            return QVariant::fromValue<uchar>(v.ui1());
        default:
            break;
    }
    if (v.isArray() && v.array().dimensions() == 1) {
        QVariantList list;
        for (const Variant& e : v.array().elements()) list.append(toDBus(e, objects));
        return list;
    }
    throw AutomationError(oleaut::DISP_E_BADVARTYPE);
}

Variant fromDBus(const QVariant& v, const ObjectMapper& objects) {
    const int type = v.metaType().id();
    if (type == qMetaTypeId<QDBusVariant>())
        return fromDBus(qvariant_cast<QDBusVariant>(v).variant(), objects);
    if (type == qMetaTypeId<QDBusArgument>())
        return fromStructure(qvariant_cast<QDBusArgument>(v), objects);
    if (type == qMetaTypeId<DispatchRef>()) return Variant(objects.fromRef(v.value<DispatchRef>()));
    switch (type) {
        case QMetaType::QString:
            return Variant(v.toString());
        case QMetaType::Short:
            return Variant(static_cast<std::int16_t>(v.value<short>()));
        case QMetaType::Int:
            return Variant(static_cast<std::int32_t>(v.toInt()));
        case QMetaType::Double:
            return Variant(v.toDouble());
        case QMetaType::Bool:
            return Variant::fromBool(v.toBool());
        case QMetaType::UChar:
            return Variant(static_cast<std::uint8_t>(v.value<uchar>()));
        case QMetaType::UShort:
            return Variant(static_cast<std::int32_t>(v.value<ushort>()));
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            // Foreign clients' wider integers: a long when it fits, otherwise a double.
            const double d = v.toDouble();
            if (d >= INT32_MIN && d <= INT32_MAX)
                return Variant(static_cast<std::int32_t>(v.toLongLong()));
            return Variant(d);
        }
        case QMetaType::QStringList: {
            std::vector<Variant> elements;
            for (const QString& s : v.toStringList()) elements.emplace_back(s);
            return Variant(oleaut::SafeArray::vector(std::move(elements)));
        }
        case QMetaType::QVariantList: {
            std::vector<Variant> elements;
            for (const QVariant& e : v.toList()) elements.push_back(fromDBus(e, objects));
            return Variant(oleaut::SafeArray::vector(std::move(elements)));
        }
        default:
            break;
    }
    throw AutomationError(oleaut::DISP_E_BADVARTYPE);
}

QString signatureOf(VarKind kind) {
    switch (kind) {
        case VarKind::None:
            return QString();
        case VarKind::String:
            return QStringLiteral("s");
        case VarKind::Short:
            return QStringLiteral("n");
        case VarKind::Long:
            return QStringLiteral("i");
        case VarKind::Double:
            return QStringLiteral("d");
        case VarKind::Bool:
            return QStringLiteral("b");
        case VarKind::Dispatch:
            return QStringLiteral("(so)");
        case VarKind::Variant:
            return QStringLiteral("v");
    }
    return QString();
}

QVariant toTyped(const Variant& v, VarKind kind, const ObjectMapper& objects) {
    switch (kind) {
        case VarKind::None:
            return QVariant();
        case VarKind::String:
            return QVariant::fromValue(oleaut::toBstr(v));
        case VarKind::Short:
            return QVariant::fromValue<short>(oleaut::toI2(v));
        case VarKind::Long:
            return QVariant::fromValue<int>(oleaut::toI4(v));
        case VarKind::Double:
            return QVariant::fromValue<double>(oleaut::toR8(v));
        case VarKind::Bool:
            return QVariant::fromValue<bool>(oleaut::toBool(v));
        case VarKind::Dispatch: {
            oleaut::DispatchPtr p = v.vt() == oleaut::VT_DISPATCH ? v.dispatch() : nullptr;
            return QVariant::fromValue(objects.toRef(p));
        }
        case VarKind::Variant:
            return QVariant::fromValue(QDBusVariant(toDBus(v, objects)));
    }
    return QVariant();
}

}  // namespace com::detail
