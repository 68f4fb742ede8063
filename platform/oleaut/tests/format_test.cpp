#include "oleaut/format.h"
#include "oleaut/convert.h"
#include "oleaut/dates.h"
#include "oleaut/error.h"
#include "oleaut/regional.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace oleaut;

namespace {

struct Caso {
    const char* locale;
    Variant value;
    const char* pattern;
    const char* expected;
};

class Format : public ::testing::Test {
protected:
    void use(const char* locale) {
        setRegionalSettings(regionalSettingsFor(QString::fromLatin1(locale)));
    }
    void TearDown() override { resetRegionalSettings(); }
    void check(const std::vector<Caso>& cases) {
        for (const Caso& c : cases) {
            use(c.locale);
            EXPECT_EQ(VarFormat(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected)
                << c.locale << " " << c.pattern << " " << toBstr(c.value).toStdString();
        }
    }
};

Variant date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    double serial = 0;
    DateFromParts(y, m, d, serial);
    return Variant(Date{serial + TimeFromParts(hh, mm, ss)});
}

HRESULT errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.code();
    }
    return S_OK;
}

}  // namespace

TEST_F(Format, Numbers) {
    check({
        {"en_US", 1234567.89, "#,##0.00", "1,234,567.89"},
        {"es_CR", 1234567.89, "#,##0.00", "1.234.567,89"},
        {"en_US", 1234.0, "#", "1234"},
        {"en_US", 0.0, "#", ""},
        {"en_US", 0.0, "#,##0", "0"},
        {"en_US", 0.5, "0.00", "0.50"},
        {"es_CR", 0.5, "0.00", "0,50"},
        {"en_US", 5.0, "#.##", "5."},
        {"en_US", 1.5, "#.##", "1.5"},
        {"en_US", 2.5, "0", "3"},
        {"en_US", 1.005, "0.00", "1.01"},
        {"en_US", 0.1 + 0.2, "0.000000000000000000", "0.300000000000000000"},
        {"en_US", 5.0, "00#", "005"},
        {"en_US", 1234.0, "##-##", "12-34"},
        {"en_US", 123456.0, "0-0", "12345-6"},
        {"en_US", 1234567.0, "#,##0,", "1,235"},
        {"en_US", 1234567.0, "0.0,,", "1.2"},
        {"en_US", 0.256, "0.0%", "25.6%"},
        {"en_US", 1234.5, "0.00E+00", "1.23E+03"},
        {"en_US", 0.00012, "0.0E-0", "1.2E-4"},
        {"en_US", 99.96, "0.0E+0", "1.0E+2"},
        {"en_US", 1234.5, "00.0e+0", "12.3e+2"},
        {"en_US", -5.0, "0", "-5"},
        {"en_US", -5.0, "$0", "-$5"},
        {"en_US", -5.0, "0;(0)", "(5)"},
        {"en_US", 0.0, "0;(0);\"cero\"", "cero"},
        {"en_US", -0.001, "0.00", "0.00"},
        {"en_US", 7.0, "\"N.\" 0 \\x", "N. 7 x"},
        {"en_US", 1500.0, "«¢^#,##0.00^»", "«¢^1,500.00^»"},
        {"en_US", 5.0, "0 \"sin cierre", "5 sin cierre"},
        {"en_US", 1e20, "#,##0", "100,000,000,000,000,000,000"},
        {"en_US", Variant("1,234.5"), "0.0", "1234.5"},
        {"es_CR", Variant("1.234,5"), "0.0", "1234,5"},
    });
}

TEST_F(Format, NamedFormats) {
    check({
        {"en_US", 1234.5, "Standard", "1,234.50"},
        {"en_US", 0.5, "Percent", "50.00%"},
        {"en_US", 1234.5, "Fixed", "1234.50"},
        {"en_US", 1234.5, "Scientific", "1.23E+03"},
        {"en_US", 1234.5, "General Number", "1234.5"},
        {"es_CR", 1234.5, "General Number", "1234,5"},
        {"en_US", 0.0, "Yes/No", "No"},
        {"en_US", 3.0, "True/False", "True"},
        {"en_US", date(2009, 12, 25), "Short Date", "12/25/2009"},
        {"es_CR", date(2009, 12, 25), "Short Date", "25/12/2009"},
        {"es_CR", date(2009, 12, 25), "Long Date", "viernes, 25 de diciembre de 2009"},
        {"en_US", date(2009, 12, 25, 14, 5, 9), "Long Time", "2:05:09 PM"},
        {"en_US", date(2009, 12, 25, 14, 5, 9), "Short Time", "14:05"},
        {"en_US", date(2009, 12, 25, 14, 5, 9), "General Date", "12/25/2009 2:05:09 PM"},
    });
}

TEST_F(Format, Dates) {
    const Variant christmas = date(2009, 12, 25, 14, 5, 9);
    check({
        {"en_US", christmas, "d/m/yy", "25/12/09"},
        {"en_US", christmas, "dd mm yyyy", "25 12 2009"},
        {"en_US", christmas, "ddd dddd", "Fri Friday"},
        {"es_CR", christmas, "ddd dddd", "vie viernes"},
        {"es_CR", christmas, "mmm mmmm", "dic diciembre"},
        {"en_US", christmas, "mmmmm", "December12"},
        {"en_US", christmas, "w ww q y", "6 52 4 359"},
        {"en_US", christmas, "h:m:s", "14:5:9"},
        {"en_US", christmas, "hh:mm:ss", "14:05:09"},
        {"en_US", christmas, "hh:nn AM/PM", "02:05 PM"},
        {"en_US", christmas, "h am/pm", "2 pm"},
        {"en_US", christmas, "h a/p", "2 p"},
        {"es_CR", christmas, "h AMPM", "2 p.m."},
        {"en_US", christmas, "c", "12/25/2009 2:05:09 PM"},
        {"es_CR", christmas, "ddddd", "25/12/2009"},
        {"en_US", christmas, "\"^^\", d \"de\" \"°°\"", "^^, 25 de °°"},
        {"en_US", christmas, "yyyy 'x'", "2009 'x'"},
        {"es_CR", Variant("25/12/2009"), "dd-mm-yyyy", "25-12-2009"},
        {"en_US", Variant("25/12/2009"), "dd-mm-yyyy", "25-12-2009"},
        {"en_US", Variant("12/25/2009"), "dd-mm-yyyy", "25-12-2009"},
        {"en_US", 40172.0, "yyyy-mm-dd", "2009-12-25"},
        {"en_US", date(2009, 12, 25), "0.0", "40172.0"},
    });
}

TEST_F(Format, WeekOfYearRules) {
    use("en_US");
    const Variant jan1 = date(2010, 1, 1);  // a Friday
    EXPECT_EQ(VarFormat(jan1, "ww", vbSunday, vbFirstJan1), "1");
    EXPECT_EQ(VarFormat(jan1, "ww", vbMonday, vbFirstFourDays), "53");
    EXPECT_EQ(VarFormat(date(2010, 1, 4), "ww", vbMonday, vbFirstFourDays), "1");
    EXPECT_EQ(VarFormat(date(2010, 1, 3), "ww", vbSunday, vbFirstFullWeek), "1");
    EXPECT_EQ(VarFormat(jan1, "w", vbMonday), "5");
}

TEST_F(Format, Texts) {
    check({
        {"en_US", Variant("hola"), "@@@@@@", "  hola"},
        {"en_US", Variant("hola"), "!@@@@@@", "hola  "},
        {"en_US", Variant("hola"), "&&&&&&", "hola"},
        {"en_US", Variant("hola mundo"), "(@@@)", "(hol)a mundo"},
        {"en_US", Variant("hola mundo"), "!(@@@)", "(hol)a mundo"},
        {"en_US", Variant("Hola"), ">", "HOLA"},
        {"en_US", Variant("Hola"), "<@", "hola"},
        {"en_US", Variant("hola"), "\"^^\"", "^^hola"},
        {"en_US", Variant("hola"), "#,##0.00", "hola"},
        {"en_US", Variant("hola"), "dd/mm/yyyy", "hola"},
        {"en_US", Variant(""), "@;\"vacío\"", "vacío"},
        {"en_US", Variant("hola"), "", "hola"},
        {"en_US", 12.0, "@@@@", "  12"},
    });
}

TEST_F(Format, PlainTextAndNull) {
    use("es_CR");
    EXPECT_EQ(VarFormat(Variant(1234.5), ""), "1234,5");
    const struct {
        double value;
        const char* text;
    } reals[] = {{0.0001, "0,0001"},      {0.00001, "1E-05"},
                 {1e15, "1E+15"},         {123456789012345.0, "123456789012345"},
                 {0.1 + 0.2, "0,3"},      {-0.0, "0"},
                 {-2.5e-300, "-2,5E-300"}};
    for (const auto& r : reals) EXPECT_EQ(toBstr(Variant(r.value)).toStdString(), r.text);
    EXPECT_EQ(VarFormat(Variant::null(), "0"), "");
    EXPECT_EQ(VarFormat(Variant::null(), "0;0;0;\"nada\""), "nada");
}

TEST_F(Format, WeekdayAndMonth) {
    use("es_CR");
    EXPECT_EQ(Weekday(Variant("25/12/2009")), 6);
    EXPECT_EQ(Weekday(Variant("25/12/2009"), vbMonday), 5);
    EXPECT_EQ(Month(Variant("25/12/2009")), 12);
    EXPECT_EQ(Month(Variant(40172.0)), 12);
    EXPECT_EQ(Weekday(date(2009, 12, 27)), 1);
    EXPECT_EQ(errorOf([] { VarFormat(Variant(1e10), "dd"); }), DISP_E_OVERFLOW);
    EXPECT_EQ(errorOf([] { Weekday(Variant("hola")); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(AutomationError(DISP_E_TYPEMISMATCH).description(), "No coinciden los tipos.");
}

TEST_F(Format, NumericTest) {
    struct {
        const char* locale;
        const char* text;
        bool numeric;
    } const cases[] = {
        {"en_US", "1,234.56", true}, {"es_CR", "1.234,56", true},    {"en_US", "-7", true},
        {"en_US", "1e5", true},      {"en_US", "&H10", true},        {"en_US", "abc", false},
        {"en_US", "", false},        {"en_US", "25/12/2009", false}, {"en_US", "12,5%", false},
    };
    for (const auto& c : cases) {
        use(c.locale);
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.locale << " " << c.text;
    }
}

// Values the type cannot hold, and arguments out of their range, are errors rather than a text
// made of whatever an unchecked conversion happened to give.
TEST_F(Format, ValuesAndArgumentsOutOfRange) {
    use("en_US");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Variant value;
        const char* pattern;
        int firstDay, firstWeek;
        HRESULT expected;
    } cases[] = {
        {Variant(Date{1e300}), "d", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{-1e300}), "@", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{nan}), "dd", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(nan), "d", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(nan), "0", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(inf), "yyyy", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{3e6}), "ww", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{-1e7}), "mmm", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{-1e7}), "mmmm", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(Date{2958465.5}), "yyyy ww mmm", vbSunday, vbFirstJan1, S_OK},
        {Variant("1e308"), "0E+0%", vbSunday, vbFirstJan1, DISP_E_OVERFLOW},
        {Variant(1.0), "d", -1, vbFirstJan1, E_INVALIDARG},
        {Variant(1.0), "d", 8, vbFirstJan1, E_INVALIDARG},
        {Variant(1.0), "d", vbSunday, 4, E_INVALIDARG},
        {Variant(1.0), "d", vbSunday, -1, E_INVALIDARG},
        {Variant(1.0), "d", vbUseSystemDayOfWeek, vbUseSystem, S_OK},
        {Variant(1.0), "ww", vbSaturday, vbFirstFullWeek, S_OK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { VarFormat(c.value, c.pattern, c.firstDay, c.firstWeek); }),
                  c.expected)
            << c.pattern << " " << c.firstDay << " " << c.firstWeek;
    EXPECT_EQ(errorOf([&] { Weekday(Variant(nan)); }), DISP_E_OVERFLOW);
    EXPECT_EQ(errorOf([&] { Month(Variant(Date{1e300})); }), DISP_E_OVERFLOW);
}

// Results of the runtime's Format function under English settings.
TEST_F(Format, AsTheRuntimeWrites) {
    check({
        {"en_US", 1.0, "000###", "000001"},
        {"en_US", 1.0, "#00##00#0", "00000001"},
        {"en_US", 1234567.0, "#00##00#0", "01234567"},
        {"en_US", 1.0, "##abcdefghijklmnopqrstuvwxyz", "1abcdefghijklmnopqrstuvwxyz"},
        {"en_US", 1.7, "0.0000e-1", "1.7000e01"},
        {"en_US", 1000001.0, "0.0000e+1", "1.0000e+61"},
        {"en_US", 1.7, "0.0000e+0#", "1.7000e+0"},
        {"en_US", 1.7e12, "0.0e+0#", "1.7e+12"},
        {"en_US", 47.11, ".0000E+0", ".4711E+2"},
        {"en_US", 0.04711, ".00E-00", ".47E-01"},
        {"en_US", Variant(Date{2.525}), "mm :mm:ss", "01 :01:00"},
        {"en_US", Variant(Date{2.525}), "mm:ss", "36:00"},
        {"en_US", Variant(Date{2.525}), "hh:mm", "12:36"},
        {"en_US", Variant(Date{2.525}), "dd/mm/yyyy", "01/01/1900"},
        {"en_US", Variant("testing"), "\\x@\\x@", "xtxesting"},
        {"en_US", Variant("testing"), "@\\x", "txesting"},
        {"en_US", Variant("testing"), "!@\\x", "txesting"},
        {"en_US", Variant("ab"), "\\x@\\x@@", "x xab"},
        {"en_US", Variant("testing"), "<&>&", "testing"},
        {"en_US", Variant("Testing"), "><&&", "TESTING"},
    });
}
