// The data-access objects as an in-process server: "ADODB.Connection", "ADODB.Recordset" and
// "ADODB.Command" for the scripts' CreateObject, with the description of their interfaces.

#include "command_object.h"
#include "connection_object.h"
#include "recordset_object.h"

#include "com/type_library.h"

namespace adodb {

namespace {

constexpr com::InterfaceInfo kInterfaces[] = {
    {IID_Connection, "Connection", kConnectionMembers, true},
    {IID_Recordset, "Recordset", kRecordsetMembers, true},
    {IID_Command, "Command", kCommandMembers, true},
    {IID_Fields, "Fields", kFieldsMembers, true},
    {IID_Field, "Field", kFieldMembers, true},
    {IID_Parameters, "Parameters", kParametersMembers, true},
    {IID_Parameter, "Parameter", kParameterMembers, true},
    {IID_Errors, "Errors", kErrorsMembers, true},
    {IID_Error, "Error", kErrorMembers, true},
};
constexpr com::CoClassInfo kClasses[] = {
    {CLSID_Connection, "Connection", "ADODB.Connection", IID_Connection},
    {CLSID_Recordset, "Recordset", "ADODB.Recordset", IID_Recordset},
    {CLSID_Command, "Command", "ADODB.Command", IID_Command},
};
constexpr com::TypeLibInfo kLibrary = {LIBID_ADODB, "ADODB", 2, 8, kInterfaces, kClasses};

}  // namespace

QString interfaceName(com::MemberTable members) {
    for (const com::InterfaceInfo& i : kInterfaces)
        if (i.members.data() == members.data())
            return QString::fromLatin1(i.name.data(), static_cast<qsizetype>(i.name.size()));
    return QString();
}

com::InprocModule& adodbModule() {
    static com::InprocModule m(kLibrary, {
                                             com::coclass<ConnectionObject>(CLSID_Connection),
                                             com::coclass<RecordsetObject>(CLSID_Recordset),
                                             com::coclass<CommandObject>(CLSID_Command),
                                         });
    return m;
}

}  // namespace adodb

COM_INPROC_SERVER_EXPORTS(adodb::adodbModule)
