#pragma once
// The test in-process server's identities and its early-bound interface.

#include "com/type_library.h"

namespace comtest {

constexpr com::GUID LIBID_Eco = com::guid("{B190A899-FF40-4D74-9864-FF62B223CFE7}");
constexpr com::CLSID CLSID_Eco = com::guid("{DCA00391-3D92-460D-863F-EE8B6E13ABFC}");
constexpr com::IID IID_IEco = com::guid("{34FC8647-36F8-4609-BDA3-709A65EF6E6D}");
inline constexpr char kProgIdEco[] = "PruebaCom.Eco";
constexpr com::DISPID DISPID_Repetir = 0x60030000;

namespace detail {
using enum com::VarKind;
using enum com::MemberKind;
inline constexpr com::MemberInfo kEco[] = {
    {DISPID_Repetir, "Repetir", Method, String, {String, Short}},
    {0x60030001, "Objetos", Method, Long},
};
}  // namespace detail
inline constexpr const auto& kMiembrosEco = detail::kEco;

// The interface as the method table sees it: Repetir first after the dispatch methods.
class IEco : public oleaut::IDispatch {
public:
    virtual QString Repetir(const QString& texto, std::int16_t veces) = 0;
};

inline constexpr com::InterfaceInfo kInterfacesEco[] = {{IID_IEco, "IEco", kMiembrosEco, true}};
inline constexpr com::CoClassInfo kClasesEco[] = {{CLSID_Eco, "Eco", kProgIdEco, IID_IEco}};
inline constexpr com::TypeLibInfo kBibliotecaEco = {LIBID_Eco, "PruebaEco",    1,
                                                    0,         kInterfacesEco, kClasesEco};

}  // namespace comtest
