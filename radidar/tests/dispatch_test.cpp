// The two classes as dispatch objects: Convertir by dispatch identifier and through the
// interface, and how failures reach the caller.

#include "radidar/to_double.h"
#include "radidar/to_string.h"

#include "locales.h"

#include "oleaut/error.h"

namespace {

using oleaut::Variant;

class Despacho : public BajoAmbasRegiones {};

}  // namespace

TEST_F(Despacho, ConvertirPorIdentificadorYPorLaInterfaz) {
    for (const char* region : kRegiones) {
        usar(region);
        const auto objToString = std::make_shared<CToString>();
        EXPECT_EQ(objToString->GetIDsOfNames("Convertir"), 1610809344);
        EXPECT_EQ(objToString->GetIDsOfNames("convertir"), automation::DISPID_Convertir);
        EXPECT_EQ(objToString->Invoke(0x60030000, oleaut::DISPATCH_METHOD, {"1234", "#"}),
                  Variant("1234"));
        automation::_ToString& interfaz = *objToString;
        EXPECT_EQ(interfaz.Convertir("1234", "#"), "1234");

        const auto objToDouble = std::make_shared<CToDouble>();
        EXPECT_EQ(objToDouble->Invoke(0x60030000, oleaut::DISPATCH_METHOD, {"1.234,5"}),
                  Variant(1234.5));
        QString strDato = "¢1.234,56";
        automation::_ToDouble& lector = *objToDouble;
        EXPECT_EQ(lector.Convertir(strDato), 1234.56);
        EXPECT_EQ(strDato, "¢1.234,56");
    }
}

TEST_F(Despacho, LosFallosLleganConElTextoDeLaPlataforma) {
    usar("es_CR");
    const auto objToString = std::make_shared<CToString>();
    const struct {
        std::vector<Variant> args;
        HRESULT code;
    } casos[] = {
        {{"hola", "dddd"}, oleaut::DISP_E_TYPEMISMATCH},
        {{"1", QString(32768, QLatin1Char('#'))}, oleaut::DISP_E_OVERFLOW},
        {{"1"}, oleaut::DISP_E_BADPARAMCOUNT},
    };
    for (const auto& c : casos) {
        try {
            objToString->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, c.args);
            ADD_FAILURE() << "sin error";
        } catch (const oleaut::AutomationError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.description(), oleaut::systemMessage(c.code));
        }
    }
}
