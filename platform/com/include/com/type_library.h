#pragma once
// Type libraries: the description of a library's classes and dispatch interfaces (identifiers,
// names, kinds, types). An executable's library is a file generated at build time from the same
// tables the executable binds, installed beside it, and registered at start; registration refuses
// a file that does not describe the tables the executable was built with. An in-process server
// carries its library inside itself and registers it with its classes.

#include "com/guid.h"
#include "com/member_table.h"

#include <QByteArray>

namespace com {

struct InterfaceInfo {
    IID iid;
    std::string_view name;
    MemberTable members;
    bool dual = false;
};

struct CoClassInfo {
    CLSID clsid;
    std::string_view name;
    std::string_view progId;
    IID defaultInterface;
};

struct TypeLibInfo {
    GUID libid;
    std::string_view name;
    int major = 1;
    int minor = 0;
    std::span<const InterfaceInfo> interfaces;
    std::span<const CoClassInfo> classes;
};

constexpr HRESULT TYPE_E_CANTLOADLIBRARY = oleaut::hr(0x80029C4A);
constexpr HRESULT TYPE_E_INVDATAREAD = oleaut::hr(0x80028018);

// The library's file contents (JSON text, members in identifier order).
QByteArray writeTypeLibrary(const TypeLibInfo& library);

// Checks that the file at `path` describes `expected` and records it under the class root
// (TypeLib\{libid}\<major>.<minor> and Interface\{iid}). TYPE_E_CANTLOADLIBRARY when the file
// cannot be read, TYPE_E_INVDATAREAD when it describes other tables; nothing is written then.
HRESULT RegisterTypeLib(const QString& path, const TypeLibInfo& expected);
void UnRegisterTypeLib(const TypeLibInfo& library);

// The registered file of a library, empty when it is not registered.
QString QueryPathOfRegTypeLib(const GUID& libid, int major, int minor);

}  // namespace com
