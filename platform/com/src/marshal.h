#pragma once
// Automation values on the bus. Kinds with a D-Bus type of their own travel as it (a short as
// n, a long as i, a double as d, a string as s, a truth value as b, a byte as y, an array as av);
// an object travels as (so), its owner's bus name and its path; the others as a structure that
// starts with their type code: (q) empty or null, (qi) error code, (qd) single or date, (qx)
// currency.

#include "com/member_table.h"
#include "oleaut/variant.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QVariant>

#include <functional>

namespace com::detail {

struct DispatchRef {
    QString service;
    QDBusObjectPath path;  // "/" for no object
};
QDBusArgument& operator<<(QDBusArgument& a, const DispatchRef& r);
const QDBusArgument& operator>>(const QDBusArgument& a, DispatchRef& r);

// How objects cross: the sending side turns an object into a reference it offers to the peer;
// the receiving side turns a reference into an object (a proxy, or its own object).
struct ObjectMapper {
    std::function<DispatchRef(const oleaut::DispatchPtr&)> toRef;
    std::function<oleaut::DispatchPtr(const DispatchRef&)> fromRef;
};

void registerMarshalTypes();

// The value as the content of a D-Bus variant.
QVariant toDBus(const oleaut::Variant& v, const ObjectMapper& objects);
// A received value (basic, structure, array or variant) as an automation value; throws
// AutomationError DISP_E_BADVARTYPE for types it does not know.
oleaut::Variant fromDBus(const QVariant& v, const ObjectMapper& objects);

// The D-Bus signature of a declared type, and the value converted to it.
QString signatureOf(VarKind kind);
QVariant toTyped(const oleaut::Variant& v, VarKind kind, const ObjectMapper& objects);

}  // namespace com::detail

Q_DECLARE_METATYPE(com::detail::DispatchRef)
