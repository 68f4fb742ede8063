#pragma once
// The library's automation objects: ToString and ToDouble, each with the single method
// Convertir, reachable by dispatch identifier and as the first method after the dispatch ones.

#include "oleaut/dispatch.h"

#include <QString>

#include <memory>

namespace radidar {

// Identities that clients bind to.
inline constexpr const char* kLibidRadidar = "{776588F9-7D29-487F-9177-1575C2B8BCD1}";
inline constexpr const char* kClsidToString = "{136D7FDE-7715-4F99-9EA9-A85EBD12138D}";
inline constexpr const char* kIidToString = "{A2FE4C82-511D-4C2B-B56A-4B9C67ADB686}";
inline constexpr const char* kProgIdToString = "Radidar.ToString";
inline constexpr const char* kClsidToDouble = "{E7DF336D-3491-49B9-80DB-92DAABB43AE9}";
inline constexpr const char* kIidToDouble = "{6C852053-1E58-4CA8-8E11-5E44C5695E69}";
inline constexpr const char* kProgIdToDouble = "Radidar.ToDouble";
inline constexpr oleaut::DISPID kDispidConvertir = 0x60030000;

// The dual interfaces: the dispatch methods, then Convertir first in the method table. A failure
// throws the AutomationError with the platform's text, through either binding.
class _ToString : public oleaut::IDispatch {
public:
    virtual QString Convertir(const QString& a_strDato, const QString& a_strRadidar) = 0;
};

class _ToDouble : public oleaut::IDispatch {
public:
    // The text is passed in and out, as the interface declares it; it is never changed.
    virtual double Convertir(QString& a_strDato) = 0;
};

std::shared_ptr<_ToString> CrearToString();
std::shared_ptr<_ToDouble> CrearToDouble();

// Objects of the library alive in this process: it may be unloaded when there are none.
long ObjetosVivos();

}  // namespace radidar
