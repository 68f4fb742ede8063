// The format test: a pattern tried on a value gives what the editor's own call of the
// formatting library writes for them, and the pattern as tried goes back to the format.

#include "vars/dlgPruebaformato.h"
#include "vars/frmRadidars.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include "automation/radidar.h"
#include "com/creation.h"
#include "oleaut/regional.h"

#include <QPushButton>

namespace {

// What the editor writes for a value and a pattern: a new object made by its program
// identifier, called by dispatch identifier.
QString ComoElEditor(const QString& valor, const QString& patron) {
    const oleaut::DispatchPtr objeto =
        com::CreateObject(QString::fromLatin1(automation::kProgIdToString));
    return objeto->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, {valor, patron})
        .bstr();
}

class PruebaFormato : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(varstest::RegistrarRadidar());
        IniciarAplicacion();
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }
    testsupport::ScriptedResponder responder;
};

TEST_F(PruebaFormato, AplicarDaLoQueEscribeElEditor) {
    struct Caso {
        const char* valor;
        const char* patron;
        const char* resultado;
    };
    const Caso kCasos[] = {
        {"1234567.89", "#,##0.00", "1.234.567,89"},
        {"1234", "#,##0", "1.234"},
        {"1234", "#", "1234"},
        {"-7", "#", "7"},
        {"25/12/2009", "dddd, d 'de' mmmm 'de' aaaa", "viernes, 25 de diciembre de 2009"},
        {"25/12/2009", "[mmmm]", "DICIEMBRE"},
        {"1500", "(¢#,##0.00)", "mil quinientos colones exactos "},
        {"1500", "<¢#,##0.00>", "MIL QUINIENTOS COLONES EXACTOS "},
        {"1500", "|¢#,##0.00|", "mil quinientos colones exactos "},
        {"texto", "", "texto"},
    };
    dlgPruebaformato d;
    d.Load();
    for (const Caso& c : kCasos) {
        const QString valor = QString::fromUtf8(c.valor);
        const QString patron = QString::fromUtf8(c.patron);
        d.tbValor->SetText(valor);
        d.tbRadidar->SetText(patron);
        d.OKButton->click();
        EXPECT_EQ(d.tbResultado->Text(), QString::fromUtf8(c.resultado)) << c.patron;
        EXPECT_EQ(d.tbResultado->Text(), ComoElEditor(valor, patron)) << c.patron;
    }
    EXPECT_TRUE(responder.messages().empty());

    // A weekday of no date fails: the result keeps what it showed.
    d.tbValor->SetText(QStringLiteral("hola"));
    d.tbRadidar->SetText(QStringLiteral("dddd"));
    responder.answerMessage(forms::vbNo);
    d.OKButton->click();
    EXPECT_EQ(d.tbResultado->Text(), QStringLiteral("texto"));
    EXPECT_EQ(responder.messageTexts(),
              QStringList{"No se pudo aplicar el Radidar\r¿Desea ver más información?"});
}

TEST_F(PruebaFormato, ProbarLlevaElPatronYTerminarLoDevuelve) {
    frmRadidar f;
    f.Load();
    f.txtRadidar->SetText(QStringLiteral("(¢#,##0.00)"));
    responder.answerDialog([](QDialog& d) {
        auto& p = dynamic_cast<dlgPruebaformato&>(d);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Prueba de Radidars"));
        EXPECT_EQ(p.tbRadidar->Text(), QStringLiteral("(¢#,##0.00)"));
        EXPECT_TRUE(p.tbValor->Text().isEmpty());
        EXPECT_TRUE(p.tbResultado->Text().isEmpty());
        p.tbValor->SetText(QStringLiteral("1500"));
        p.OKButton->click();
        EXPECT_EQ(p.tbResultado->Text(), QStringLiteral("mil quinientos colones exactos "));
        p.tbRadidar->SetText(QStringLiteral("#,##0.00"));
        p.OKButton->click();
        EXPECT_EQ(p.tbResultado->Text(), QStringLiteral("1.500,00"));
        p.CancelButton->click();  // "Terminar"
        return framework::IDCANCEL;
    });
    f.Command1->click();
    EXPECT_EQ(f.txtRadidar->Text(), QStringLiteral("#,##0.00"));

    // A fresh test each time; closing its window keeps the format's pattern.
    responder.answerDialog([](QDialog& d) {
        auto& p = dynamic_cast<dlgPruebaformato&>(d);
        EXPECT_EQ(p.tbRadidar->Text(), QStringLiteral("#,##0.00"));
        EXPECT_TRUE(p.tbValor->Text().isEmpty());
        p.tbRadidar->SetText(QStringLiteral("dddd"));
        static_cast<QDialog&>(p).reject();  // its window closed
        return framework::IDCANCEL;
    });
    f.Command1->click();
    EXPECT_EQ(f.txtRadidar->Text(), QStringLiteral("#,##0.00"));
}

}  // namespace
