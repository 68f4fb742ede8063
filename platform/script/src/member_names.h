#pragma once
// The member names of the control's own dispatch objects (the control, its Error, Err, the
// dictionary), found without regard to case.

#include "oleaut/dispatch.h"

#include <QString>

#include <span>

namespace script {

struct MemberName {
    const char* name;  // in upper case
    oleaut::DISPID id;
};

inline oleaut::DISPID lookupMember(std::span<const MemberName> members, const QString& name) {
    const QString key = name.toUpper();
    for (const MemberName& m : members)
        if (key == QLatin1String(m.name)) return m.id;
    return oleaut::DISPID_UNKNOWN;
}

}  // namespace script
