#include "radidar/to_double.h"

#include "locales.h"

#include "oleaut/error.h"

namespace {

struct Caso {
    const char* dato;
    double esperado;
};

const Caso kCasos[] = {
    {"1,234.56", 1234.56},
    {"1.234,56", 1234.56},
    {"¢1.234,56", 1234.56},
    {"1,234", 1234},
    {"1.234", 1234},
    {"1.5", 1.5},
    {"1,5", 1.5},
    {"0.125", 125},
    {"1.234.567", 1234567},
    {"1.234.567,8", 1234567.8},
    {"-3", 3},
    {"12,5%", 12.5},
    {"1e5", 1},
    {"abc", 0},
    {"", 0},
    {"$ 0,1", 0.1},
    {"0.1.2", 0.12},
    {"1234.5678", 1234.5678},
    {"texto 12 y 13", 12},
};

class ToDouble : public BajoAmbasRegiones {};

}  // namespace

TEST_F(ToDouble, LeeSinConsultarLaRegion) {
    for (const char* region : kRegiones) {
        usar(region);
        for (const Caso& c : kCasos) {
            QString strDato = QString::fromUtf8(c.dato);
            EXPECT_EQ(CToDouble().Convertir(strDato), c.esperado) << region << " " << c.dato;
            EXPECT_EQ(strDato, QString::fromUtf8(c.dato));
        }
    }
}

TEST_F(ToDouble, TextoMasLargoQuePosicionesDeDieciseisBitsDesborda) {
    QString strLargo(32768, QLatin1Char('1'));
    try {
        CToDouble().Convertir(strLargo);
        FAIL() << "sin error";
    } catch (const oleaut::AutomationError& e) {
        EXPECT_EQ(e.code(), oleaut::DISP_E_OVERFLOW);
    }
    QString strLimite(32767, QLatin1Char('x'));
    EXPECT_EQ(CToDouble().Convertir(strLimite), 0);
}
