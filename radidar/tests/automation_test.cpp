#include "radidar/automation.h"

#include "locales.h"

#include "oleaut/error.h"

using namespace radidar;

namespace {

class Automatizacion : public BajoAmbasRegiones {};

}  // namespace

TEST_F(Automatizacion, ConvertirPorIdentificadorDeDespacho) {
    usar("es_CR");
    const auto objToString = CrearToString();
    EXPECT_EQ(objToString->GetIDsOfNames("Convertir"), 0x60030000);
    EXPECT_EQ(objToString->GetIDsOfNames("CONVERTIR"), 1610809344);
    EXPECT_EQ(objToString->GetIDsOfNames("Otro"), oleaut::DISPID_UNKNOWN);
    const oleaut::Variant resultado =
        objToString->Invoke(kDispidConvertir, oleaut::DISPATCH_METHOD, {"1234", "#"});
    EXPECT_EQ(resultado, oleaut::Variant("1234"));

    const auto objToDouble = CrearToDouble();
    EXPECT_EQ(objToDouble->Invoke(kDispidConvertir, oleaut::DISPATCH_METHOD, {"1.234,5"}),
              oleaut::Variant(1234.5));
}

TEST_F(Automatizacion, ConvertirPorLaTablaDeMetodos) {
    usar("en_US");
    std::shared_ptr<_ToString> objToString = CrearToString();
    EXPECT_EQ(objToString->Convertir("1234", "#"), "1234");
    EXPECT_THROW(objToString->Convertir("hola", "dddd"), oleaut::AutomationError);

    std::shared_ptr<_ToDouble> objToDouble = CrearToDouble();
    QString strDato = "¢1.234,56";
    EXPECT_EQ(objToDouble->Convertir(strDato), 1234.56);
    EXPECT_EQ(strDato, "¢1.234,56");
}

TEST_F(Automatizacion, LosFallosLleganConElTextoDeLaPlataforma) {
    usar("es_CR");
    const auto objToString = CrearToString();
    const struct {
        oleaut::DISPID id;
        std::vector<oleaut::Variant> args;
        HRESULT code;
    } casos[] = {
        {kDispidConvertir, {"hola", "dddd"}, oleaut::DISP_E_TYPEMISMATCH},
        {kDispidConvertir, {"1"}, oleaut::DISP_E_BADPARAMCOUNT},
        {1, {"1", "#"}, oleaut::DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& c : casos) {
        try {
            objToString->Invoke(c.id, oleaut::DISPATCH_METHOD, c.args);
            ADD_FAILURE() << "sin error";
        } catch (const oleaut::AutomationError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.description(), oleaut::systemMessage(c.code));
        }
    }
}

TEST_F(Automatizacion, CuentaLosObjetosVivos) {
    const long lngAntes = ObjetosVivos();
    {
        const auto objToString = CrearToString();
        const auto objToDouble = CrearToDouble();
        EXPECT_EQ(ObjetosVivos(), lngAntes + 2);
    }
    EXPECT_EQ(ObjetosVivos(), lngAntes);
}
