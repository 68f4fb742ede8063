// The Script Control as an in-process server: the class "ScriptControl" that hosts create by its
// program identifier, with the description of its dispatch interfaces for the type library.

#include "script/script_control.h"

#include "com/inproc_server.h"
#include "com/type_library.h"

namespace {

constexpr com::GUID LIBID_ScriptControl = com::guid("{6C028DF1-D7F5-403D-816C-6D445597D590}");
constexpr com::CLSID CLSID_ScriptControl = com::guid("{1C53C1FE-0C65-4986-873C-0A27D92C3998}");
constexpr com::IID IID_IScriptControl = com::guid("{64ACA395-7CEA-4928-ACA9-BE5B29D92854}");
constexpr com::IID IID_IScriptError = com::guid("{3E8E9B5A-7A41-4C55-9E0B-5B0F2D6A1C47}");

using enum com::VarKind;
using enum com::MemberKind;

constexpr com::MemberInfo kControlMembers[] = {
    {script::kDispLanguage, "Language", Property, String},
    {script::kDispTimeout, "Timeout", Property, Long},
    {script::kDispError, "Error", Property, Dispatch},
    {script::kDispExecuteStatement, "ExecuteStatement", Method, None, {String}},
    {script::kDispAddObject, "AddObject", Method, None, {String, Dispatch, Bool}},
    {script::kDispReset, "Reset", Method, None},
};

constexpr com::MemberInfo kErrorMembers[] = {
    {script::kDispNumber, "Number", Property, Long},
    {script::kDispSource, "Source", Property, String},
    {script::kDispDescription, "Description", Property, String},
    {script::kDispHelpFile, "HelpFile", Property, String},
    {script::kDispHelpContext, "HelpContext", Property, Long},
    {script::kDispLine, "Line", Property, Long},
    {script::kDispColumn, "Column", Property, Long},
    {script::kDispText, "Text", Property, String},
    {script::kDispClear, "Clear", Method, None},
};

constexpr com::InterfaceInfo kInterfaces[] = {
    {IID_IScriptControl, "IScriptControl", kControlMembers, true},
    {IID_IScriptError, "IScriptError", kErrorMembers, true},
};
constexpr com::CoClassInfo kClasses[] = {
    {CLSID_ScriptControl, "ScriptControl", "ScriptControl", IID_IScriptControl}};
constexpr com::TypeLibInfo kLibrary = {LIBID_ScriptControl, "MSScriptControl", 1, 0,
                                       kInterfaces,         kClasses};

com::InprocModule& scriptModule() {
    static com::InprocModule m(kLibrary,
                               {com::coclass<script::ScriptControl>(CLSID_ScriptControl)});
    return m;
}

}  // namespace

COM_INPROC_SERVER_EXPORTS(scriptModule)
