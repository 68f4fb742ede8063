#pragma once
// The dispatch interfaces of the data-access objects. Identifier 0 is each object's default
// member, as scripts rely on: a connection's ConnectionString, a record set's Fields, a field's
// Value, a collection's Item, a command's Parameters, an error's Description. Read-only
// properties are methods without arguments: a table property always has a put.

#include "com/guid.h"
#include "com/member_table.h"

namespace adodb {

inline constexpr com::GUID LIBID_ADODB = com::guid("{5C1B3E0A-8F47-4D2B-9A61-0E7C2D4B8F15}");
inline constexpr com::CLSID CLSID_Connection = com::guid("{A3D6F2C1-4B8E-4F1A-9C27-6E5D0B3A7C81}");
inline constexpr com::CLSID CLSID_Recordset = com::guid("{B7E1A5D2-3C9F-4A6B-8D14-2F0E9C6B5A92}");
inline constexpr com::CLSID CLSID_Command = com::guid("{C2F8B6E3-5D1A-4B7C-9E25-3A1F0D7C6BA3}");
inline constexpr com::IID IID_Connection = com::guid("{D4A9C7F4-6E2B-4C8D-8F36-4B2A1E8D7CB4}");
inline constexpr com::IID IID_Recordset = com::guid("{E5BAD8A5-7F3C-4D9E-9A47-5C3B2F9E8DC5}");
inline constexpr com::IID IID_Command = com::guid("{F6CBE9B6-8A4D-4EAF-8B58-6D4C3A0F9ED6}");
inline constexpr com::IID IID_Fields = com::guid("{07DCFAC7-9B5E-4FB0-9C69-7E5D4B1A0FE7}");
inline constexpr com::IID IID_Field = com::guid("{18ED0BD8-AC6F-40C1-8D7A-8F6E5C2B1AF8}");
inline constexpr com::IID IID_Parameters = com::guid("{29FE1CE9-BD70-41D2-9E8B-9A7F6D3C2B09}");
inline constexpr com::IID IID_Parameter = com::guid("{3A0F2DFA-CE81-42E3-8F9C-AB8A7E4D3C1A}");
inline constexpr com::IID IID_Errors = com::guid("{4B103E0B-DF92-43F4-9AAD-BC9B8F5E4D2B}");
inline constexpr com::IID IID_Error = com::guid("{5C214F1C-E0A3-4405-8BBE-CDAC9A6F5E3C}");

// The tables in a namespace of their own: the type names of the members' kinds (Variant, String)
// would otherwise hide the C++ types of the same names.
namespace tables {

using enum com::VarKind;
using enum com::MemberKind;
using oleaut::DISPID_NEWENUM;

inline constexpr com::MemberInfo kConnectionMembers[] = {
    {0, "ConnectionString", Property, String},
    {1, "Open", Method, None, {Variant, Variant, Variant, Variant}},
    {2, "Close", Method, None},
    {3, "Execute", Method, Dispatch, {Variant, Variant, Variant}, 0b010},
    {4, "State", Method, Long},
    {5, "Errors", Method, Dispatch},
};

inline constexpr com::MemberInfo kRecordsetMembers[] = {
    {0, "Fields", Method, Dispatch},
    {1, "Open", Method, None, {Variant, Variant, Variant, Variant, Variant}},
    {2, "Close", Method, None},
    {3, "State", Method, Long},
    {4, "EOF", Method, Bool},
    {5, "BOF", Method, Bool},
    {6, "MoveFirst", Method, None},
    {7, "MoveNext", Method, None},
    {8, "MovePrevious", Method, None},
    {9, "MoveLast", Method, None},
    {10, "RecordCount", Method, Long},
    {11, "AddNew", Method, None},
    {12, "Update", Method, None},
    {13, "CancelUpdate", Method, None},
    {14, "Delete", Method, None},
    {15, "EditMode", Method, Long},
    {16, "Filter", Property, Variant},
    {17, "Sort", Property, String},
    {18, "ActiveConnection", Property, Variant},
    {19, "CursorType", Property, Long},
    {20, "LockType", Property, Long},
    {21, "CursorLocation", Property, Long},
};

inline constexpr com::MemberInfo kFieldsMembers[] = {
    {0, "Item", Method, Dispatch, {Variant}},
    {1, "Count", Method, Long},
    {DISPID_NEWENUM, "_NewEnum", Method, Variant},
};

inline constexpr com::MemberInfo kFieldMembers[] = {
    {0, "Value", Property, Variant},
    {1, "Name", Method, String},
    {2, "Type", Method, Long},
    {3, "DefinedSize", Method, Long},
    {4, "ActualSize", Method, Long},
    {5, "Attributes", Method, Long},
    {6, "GetChunk", Method, Variant, {Long}},
};

inline constexpr com::MemberInfo kCommandMembers[] = {
    {0, "Parameters", Method, Dispatch},
    {1, "ActiveConnection", Property, Variant},
    {2, "CommandText", Property, String},
    {3, "CommandType", Property, Long},
    {4, "CreateParameter", Method, Dispatch, {Variant, Variant, Variant, Variant, Variant}},
    {5, "Execute", Method, Dispatch, {Variant, Variant, Variant}, 0b001},
};

inline constexpr com::MemberInfo kParametersMembers[] = {
    {0, "Item", Method, Dispatch, {Variant}},
    {1, "Count", Method, Long},
    {2, "Append", Method, None, {Dispatch}},
    {DISPID_NEWENUM, "_NewEnum", Method, Variant},
};

inline constexpr com::MemberInfo kParameterMembers[] = {
    {0, "Value", Property, Variant},  {1, "Name", Property, String}, {2, "Type", Property, Long},
    {3, "Direction", Property, Long}, {4, "Size", Property, Long},
};

inline constexpr com::MemberInfo kErrorsMembers[] = {
    {0, "Item", Method, Dispatch, {Variant}},
    {1, "Count", Method, Long},
    {DISPID_NEWENUM, "_NewEnum", Method, Variant},
};

inline constexpr com::MemberInfo kErrorMembers[] = {
    {0, "Description", Method, String}, {1, "Number", Method, Long},
    {2, "Source", Method, String},      {3, "SQLState", Method, String},
    {4, "NativeError", Method, Long},
};

static_assert(com::membersAreDistinct(kConnectionMembers) &&
              com::membersAreDistinct(kRecordsetMembers) &&
              com::membersAreDistinct(kFieldsMembers) && com::membersAreDistinct(kFieldMembers) &&
              com::membersAreDistinct(kCommandMembers) &&
              com::membersAreDistinct(kParametersMembers) &&
              com::membersAreDistinct(kParameterMembers) &&
              com::membersAreDistinct(kErrorsMembers) && com::membersAreDistinct(kErrorMembers));

}  // namespace tables

using tables::kCommandMembers;
using tables::kConnectionMembers;
using tables::kErrorMembers;
using tables::kErrorsMembers;
using tables::kFieldMembers;
using tables::kFieldsMembers;
using tables::kParameterMembers;
using tables::kParametersMembers;
using tables::kRecordsetMembers;

}  // namespace adodb
