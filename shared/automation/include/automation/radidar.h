#pragma once
// The formatting library's automation identity: its type library, its two classes with their
// program identifiers, and their dual interfaces. Each interface has one method, `Convertir`,
// with dispatch identifier 0x60030000 and the first place after the dispatch methods, so that
// clients may call it by identifier or through the method table.

#include "com/type_library.h"

namespace automation {

constexpr com::GUID LIBID_Radidar = com::guid("{776588F9-7D29-487F-9177-1575C2B8BCD1}");
constexpr com::CLSID CLSID_ToString = com::guid("{136D7FDE-7715-4F99-9EA9-A85EBD12138D}");
constexpr com::IID IID__ToString = com::guid("{A2FE4C82-511D-4C2B-B56A-4B9C67ADB686}");
constexpr com::CLSID CLSID_ToDouble = com::guid("{E7DF336D-3491-49B9-80DB-92DAABB43AE9}");
constexpr com::IID IID__ToDouble = com::guid("{6C852053-1E58-4CA8-8E11-5E44C5695E69}");
inline constexpr char kProgIdToString[] = "Radidar.ToString";
inline constexpr char kProgIdToDouble[] = "Radidar.ToDouble";
constexpr com::DISPID DISPID_Convertir = 0x60030000;

namespace detail_radidar {
using enum com::VarKind;
using enum com::MemberKind;
inline constexpr com::MemberInfo kToString[] = {
    {DISPID_Convertir, "Convertir", Method, String, {String, String}},
};
// The text goes in and out by reference; the method never changes it.
inline constexpr com::MemberInfo kToDouble[] = {
    {DISPID_Convertir, "Convertir", Method, Double, {String}, 0b1},
};
}  // namespace detail_radidar

inline constexpr const auto& kMiembrosToString = detail_radidar::kToString;
inline constexpr const auto& kMiembrosToDouble = detail_radidar::kToDouble;

// The interfaces as the method table sees them: `Convertir` is the first method after those of
// the dispatch interface.
class _ToString : public oleaut::IDispatch {
public:
    virtual QString Convertir(const QString& a_strDato, const QString& a_strRadidar) = 0;
};
class _ToDouble : public oleaut::IDispatch {
public:
    virtual double Convertir(QString& a_strDato) = 0;
};

inline constexpr com::InterfaceInfo kInterfacesRadidar[] = {
    {IID__ToString, "_ToString", kMiembrosToString, true},
    {IID__ToDouble, "_ToDouble", kMiembrosToDouble, true},
};
inline constexpr com::CoClassInfo kClasesRadidar[] = {
    {CLSID_ToString, "ToString", kProgIdToString, IID__ToString},
    {CLSID_ToDouble, "ToDouble", kProgIdToDouble, IID__ToDouble},
};
inline constexpr com::TypeLibInfo kBibliotecaRadidar = {
    LIBID_Radidar, "Radidar", 2, 0, kInterfacesRadidar, kClasesRadidar,
};

}  // namespace automation
