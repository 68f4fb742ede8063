#include "dialogs/CalculadoraDlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types a sequence as the user would; "C" "E" stand for the buttons C and CE, "s" for +/-,
// "<" for Backspace, "\n" for Enter.
void Teclear(CCalculadoraDlg& dlg, const char* teclas) {
    for (const char* p = teclas; *p; ++p) {
        if (*p == 'C')
            dlg.OnComando(IDC_CALC_C);
        else if (*p == 'E')
            dlg.OnComando(IDC_CALC_CE);
        else if (*p == 's')
            dlg.OnComando(IDC_CALC_SIGNO);
        else if (*p == '<')
            QTest::keyClick(&dlg, Qt::Key_Backspace);
        else if (*p == '\n')
            QTest::keyClick(&dlg, Qt::Key_Return);
        else
            QTest::keyClicks(&dlg, QString(QLatin1Char(*p)));
    }
}

TEST(Calculadora, SecuenciasDeCalculadoraDeEscritorio) {
    const struct {
        const char* teclas;
        const char* pantalla;
        const char* entrada;
    } kCasos[] = {
        {"", "0.", "0"},
        {"1/3=", "0.3333333", "0.3333333"},
        {"1/20=", "0.05", "0.05"},
        {"2.5000=", "2.5", "2.5"},
        {"10/2=", "5.", "5"},
        {"07", "7.", "7"},
        {"0.7", "0.7", "0.7"},
        {",5", "0.5", "0.5"},
        {"2+3*4=", "20.", "20"},
        {"2++3=", "5.", "5"},
        {"6*2==", "12.", "12"},
        {"5-8=", "-3.", "-3"},
        {"12s", "-12.", "-12"},
        {"1234567890123", "123456789012.", "123456789012"},
        {"2+3=7", "7.", "7"},
        {"123<", "12.", "12"},
        {"5<", "0.", "0"},
        {"123456789*987654321=", "    1.21933e+17", "    1.21933e+17"},
        {"8/0=", "No puede dividir por cero.", "No puede dividir por cero"},
        {"8/0=5+", "No puede dividir por cero.", "No puede dividir por cero"},
        {"8/0=C4", "4.", "4"},
        {"8+2=E", "10.", "10"},
        {"3*4\n", "12.", "12"},
    };
    for (const auto& c : kCasos) {
        CCalculadoraDlg dlg;
        dlg.OnInitDialog();
        Teclear(dlg, c.teclas);
        EXPECT_EQ(dlg.m_wndPantalla->text(), QString::fromUtf8(c.pantalla)) << c.teclas;
        EXPECT_EQ(dlg.m_strEntrada, QString::fromUtf8(c.entrada)) << c.teclas;
    }
}

}  // namespace
