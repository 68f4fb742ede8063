// The built-in functions, each case an expression whose value lands in r.

#include "script_fixture.h"

#include "testsupport/responder.h"

#include <QDialog>
#include <QLineEdit>

namespace script::test {
namespace {

struct Case {
    const char* expression;
    const char* expected;  // TypeName(r) & "|" & r
};

const Case kStrings[] = {
    {"Len(\"añoñ\")", "Long|4"},
    {"Len(123)", "Long|3"},
    {"Len(Null)", "Null|"},
    {"Left(\"abcdef\", 2) & Right(\"abcdef\", 2)", "String|abef"},
    {"Left(\"ab\", 9)", "String|ab"},
    {"Mid(\"abcdef\", 2, 3) & Mid(\"abcdef\", 5)", "String|bcdef"},
    {"Mid(\"abc\", 9)", "String|"},
    {"InStr(\"banana\", \"na\")", "Long|3"},
    {"InStr(4, \"banana\", \"na\")", "Long|5"},
    {"InStr(1, \"BANANA\", \"na\", 1)", "Long|3"},
    {"InStr(\"banana\", \"x\")", "Long|0"},
    {"InStrRev(\"banana\", \"na\")", "Long|5"},
    {"InStrRev(\"banana\", \"na\", 4)", "Long|3"},
    {"Replace(\"a-b-c\", \"-\", \"+\")", "String|a+b+c"},
    {"Replace(\"a-b-c\", \"-\", \"\", 1, 1)", "String|ab-c"},
    {"Replace(\"a-b-c\", \"-\", \"+\", 3)", "String|b+c"},
    {"Replace(\"AbAB\", \"ab\", \"x\", 1, -1, 1)", "String|xx"},
    {"\"[\" & Trim(\"  a b  \") & LTrim(\"  c \") & RTrim(\" d  \") & \"]\"", "String|[a bc  d]"},
    {"UCase(\"ñandú\") & LCase(\"ÁRBOL\")", "String|ÑANDÚárbol"},
    {"\"[\" & Space(3) & String(3, \"xy\") & String(2, 65) & \"]\"", "String|[   xxxAA]"},
    {"StrComp(\"B\", \"a\") & StrComp(\"a\", \"A\", 1) & StrComp(\"b\", \"a\")", "String|-101"},
    {"StrReverse(\"abc\")", "String|cba"},
    {"Asc(\"A\") & \",\" & Asc(\"ñ\") & \",\" & AscW(\"€\")", "String|65,241,8364"},
    {"Chr(65) & Chr(241) & ChrW(8364)", "String|Añ€"},
    {"Join(Split(\"a,b,,c\", \",\"), \"|\")", "String|a|b||c"},
    {"UBound(Split(\"\"))", "Long|-1"},
    {"Join(Split(\"a b c\", \" \", 2), \"|\")", "String|a|b c"},
    {"Join(Array(1, 2, 3))", "String|1 2 3"},
    {"Join(Filter(Array(\"uno\", \"dos\", \"tres\"), \"o\"), \",\")", "String|uno,dos"},
    {"Join(Filter(Array(\"uno\", \"dos\", \"tres\"), \"o\", False), \",\")", "String|tres"},
};

const Case kConversions[] = {
    {"CStr(12.5)", "String|12,5"},
    {"CInt(\"12\") + 1", "Integer|13"},
    {"CInt(2.5) & CInt(3.5) & CInt(-2.5)", "String|24-2"},
    {"CLng(\"1.234,5\")", "Long|1234"},
    {"CDbl(\"3,25\")", "Double|3,25"},
    {"CSng(1.5)", "Single|1,5"},
    {"CBool(0) & CBool(\"True\") & CBool(2)", "String|FalseTrueTrue"},
    {"CByte(255)", "Byte|255"},
    {"CCur(\"12,345\")", "Currency|12,345"},
    {"CDate(\"15/03/2024\")", "Date|15/03/2024"},
    {"Int(-2.5) & Fix(-2.5) & Int(2.7)", "String|-3-22"},
    {"Abs(-3) & Sgn(-7) & Sgn(0)", "String|3-10"},
    {"Round(2.5) & Round(3.5) & Round(2.567, 2)", "String|242,57"},
    {"Hex(255) & Oct(8) & Hex(-1)", "String|FF10FFFF"},
    {"IsNumeric(\"12,5\") & IsNumeric(\"abc\") & IsNumeric(Empty) & IsNumeric(\"15/03/2024\")",
     "String|TrueFalseTrueFalse"},
    {"IsDate(\"15/03/2024\") & IsDate(\"hola\")", "String|TrueFalse"},
    {"IsEmpty(x) & IsNull(Null) & IsArray(Array()) & IsObject(Host)", "String|TrueTrueTrueTrue"},
    {"TypeName(1) & TypeName(1.5) & TypeName(\"\") & TypeName(Nothing) & TypeName(Array())",
     "String|IntegerDoubleStringNothingVariant()"},
    {"VarType(Empty) & VarType(Null) & VarType(70000) & VarType(\"s\") & VarType(Array(1))",
     "String|01388204"},
    {"Sqr(16) + Exp(0) + Log(1)", "Double|5"},
};

// Round gives back the kind it was given; a text becomes a Double first.
const Case kRounding[] = {
    {"Round(True)", "Boolean|True"},
    {"Round(False)", "Boolean|False"},
    {"Round(CInt(3))", "Integer|3"},
    {"Round(CLng(70000), 2)", "Long|70000"},
    {"Round(CByte(7))", "Byte|7"},
    {"Round(CSng(3.5)) & \"|\" & TypeName(Round(CSng(2.5)))", "String|4|Single"},
    {"Round(-2.5)", "Double|-2"},
    {"Round(\"2,5\")", "Double|2"},
    {"Round(\"3,456\", 2)", "Double|3,46"},
    {"Round(CCur(2.5))", "Currency|2"},
    {"Round(Null)", "Null|"},
    {"Round(1E+300, 10)", "Double|1E+300"},
};

const Case kDates[] = {
    {"Year(#3/15/2024 10:30:45#) & Month(#3/15/2024#) & Day(#3/15/2024#)", "String|2024315"},
    {"Hour(#10:30:45#) & Minute(#10:30:45#) & Second(#10:30:45#)", "String|103045"},
    {"Weekday(#3/15/2024#) & Weekday(#3/15/2024#, vbMonday)", "String|65"},
    {"WeekdayName(1) & MonthName(3) & MonthName(12, True)", "String|domingomarzodic"},
    {"DateSerial(2024, 14, 1)", "Date|01/02/2025"},
    {"DateSerial(2024, 3, 0)", "Date|29/02/2024"},
    {"TimeSerial(14, 5, 0)", "Date|2:05:00 p.m."},
    {"DateAdd(\"m\", 1, #1/31/2024#)", "Date|29/02/2024"},
    {"DateAdd(\"yyyy\", -1, #2/29/2024#)", "Date|28/02/2023"},
    {"DateAdd(\"d\", 10, #12/25/2023#)", "Date|04/01/2024"},
    {"DateAdd(\"h\", 3, #1/1/2024 10:00:00#)", "Date|01/01/2024 1:00:00 p.m."},
    {"DateDiff(\"d\", #1/1/2024#, #3/1/2024#)", "Long|60"},
    {"DateDiff(\"m\", #1/31/2024#, #2/1/2024#)", "Long|1"},
    {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long|1"},
    {"DateDiff(\"h\", #1/1/2024 10:59:00#, #1/1/2024 11:01:00#)", "Long|1"},
    {"DatePart(\"q\", #8/15/2024#) & DatePart(\"y\", #2/1/2024#)", "String|332"},
    {"DateValue(\"15/03/2024 10:30\")", "Date|15/03/2024"},
    {"TimeValue(\"15/03/2024 10:30\")", "Date|10:30:00 a.m."},
    {"FormatDateTime(#3/15/2024 14:05:09#, vbLongDate)", "String|viernes, 15 de marzo de 2024"},
    {"FormatDateTime(#3/15/2024 14:05:09#, vbShortDate)", "String|15/03/2024"},
    {"FormatDateTime(#3/15/2024 14:05:09#, vbShortTime)", "String|14:05"},
    {"FormatDateTime(#3/15/2024 14:05:09#, vbLongTime)", "String|2:05:09 p.m."},
    {"FormatNumber(1234567.891)", "String|1.234.567,89"},
    {"FormatNumber(-0.5, 0)", "String|-1"},
    {"FormatNumber(0.25, 1, 0)", "String|,3"},
    {"FormatNumber(-3, 2, -1, -1)", "String|(3,00)"},
    {"FormatNumber(1234, 0, -1, 0, 0)", "String|1234"},
    {"FormatPercent(0.256)", "String|25,60%"},
    {"Right(FormatCurrency(1234.5), 8)", "String|1.234,50"},
    {"IsDate(Now) & (Date <= Now) & (Time < 1)", "String|TrueTrueTrue"},
};

// The engine's own functions and constants, and texts run as code.
const Case kEngine[] = {
    {"ScriptEngine & ScriptEngineMajorVersion & \".\" & ScriptEngineMinorVersion",
     "String|VBScript5.8"},
    {"ScriptEngineBuildVersion > 0", "Boolean|True"},
    {"RGB(1, 2, 3)", "Long|197121"},
    {"RGB(300, 0, 0) = vbRed", "Boolean|True"},
    {"vbWhite = RGB(255, 255, 255) And vbBlue = RGB(0, 0, 255) And vbCyan = &HFFFF00",
     "Boolean|True"},
    {"vbBlack & vbGreen & vbYellow & vbMagenta", "String|0652806553516711935"},
    {"vbDecimal & vbUseSystem & vbUseSystemDayOfWeek & vbFirstJan1 & vbFirstFourDays & "
     "vbFirstFullWeek & vbDatabaseCompare",
     "String|14001232"},
    {"vbOKOnly & vbOKCancel & vbYesNo & vbQuestion & vbDefaultButton2 & vbYes & vbNo & vbCancel",
     "String|01432256672"},
    {"CBool(\"#TRUE#\") & CBool(\"#false#\") & CInt(\"TRUE\") & CDbl(\"False\")",
     "String|TrueFalse-10"},
    {"CByte(True) & CByte(False)", "String|2550"},
    {"IsNumeric(Nothing) & IsDate(Nothing) & IsNumeric(Host) & IsDate(Host)",
     "String|FalseFalseFalseFalse"},
    {"Rnd(0) = 327680 / 16777216", "Boolean|True"},
    {"Eval(\"1 + 2 * 3\")", "Integer|7"},
    {"Eval(\"Len(\"\"abc\"\") = 3\")", "Boolean|True"},
};

void check(ScriptTest& t, const Case* begin, const Case* end,
           QString (ScriptTest::*result)(const QString&)) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ((t.*result)(QStringLiteral("r = ") + QString::fromUtf8(c->expression)),
                  QString::fromUtf8(c->expected))
            << c->expression;
}

class Builtins : public ScriptTest {
public:
    using ScriptTest::result;
};

TEST_F(Builtins, Strings) {
    check(*this, std::begin(kStrings), std::end(kStrings), &Builtins::result);
}

TEST_F(Builtins, ConversionsAndTests) {
    check(*this, std::begin(kConversions), std::end(kConversions), &Builtins::result);
}

TEST_F(Builtins, RoundKeepsTheKindOfItsArgument) {
    check(*this, std::begin(kRounding), std::end(kRounding), &Builtins::result);
    EXPECT_EQ(failure(QStringLiteral("x = Round(2.5, -1)")), std::make_pair(5, 1));
    EXPECT_EQ(failure(QStringLiteral("x = Round(True, -1)")), std::make_pair(5, 1));
    EXPECT_EQ(failure(QStringLiteral("x = Round(\"dos\")")), std::make_pair(13, 1));
}

// The functions documented to give Null back for Null do; the others raise "Uso no válido de
// Null", the value checked before the other arguments.
TEST_F(Builtins, NullArgument) {
    const struct {
        const char* expression;
        int error;  // 0: the result is Null
    } cases[] = {
        {"Abs(Null)", 0},
        {"Int(Null)", 0},
        {"Fix(Null)", 0},
        {"Round(Null)", 0},
        {"Hex(Null)", 0},
        {"Sgn(Null)", 94},
        {"FormatNumber(Null)", 94},
        {"FormatNumber(Null, 99999)", 94},
        {"FormatCurrency(Null, 2)", 94},
        {"FormatPercent(Null)", 94},
        {"FormatDateTime(Null)", 94},
        {"FormatDateTime(Null, 7)", 94},
    };
    for (const auto& c : cases) {
        const QString script = QStringLiteral("r = ") + QString::fromUtf8(c.expression);
        if (c.error == 0)
            EXPECT_EQ(result(script), QStringLiteral("Null|")) << c.expression;
        else
            EXPECT_EQ(failure(script), std::make_pair(c.error, 1)) << c.expression;
    }
    EXPECT_EQ(result(QStringLiteral("On Error Resume Next\nr = Sgn(Null)\nr = Err.Description")),
              QStringLiteral("String|Uso no válido de Null"));
}

TEST_F(Builtins, DatesAndFormats) {
    check(*this, std::begin(kDates), std::end(kDates), &Builtins::result);
}

TEST_F(Builtins, EngineFunctionsAndConstants) {
    check(*this, std::begin(kEngine), std::end(kEngine), &Builtins::result);
}

TEST_F(Builtins, TextsRunAsCode) {
    const Case cases[] = {
        {"x = 4\nr = Eval(\"x * 2\")", "Integer|8"},
        {"Sub S\n Dim y : y = 3\n Execute \"y = y + 1\"\n r = y\nEnd Sub\nDim r\nS", "Integer|4"},
        {"Sub S\n Dim r : ExecuteGlobal \"r = 9\"\nEnd Sub\nS", "Integer|9"},
        {"ExecuteGlobal \"Function Doble(n) : Doble = 2 * n : End Function\"\nr = Doble(5)",
         "Integer|10"},
        {"Function Mas(n)\n Mas = n + 1\nEnd Function\nSet f = GetRef(\"Mas\")\nr = f(1)",
         "Integer|2"},
        {"Function Mas(n)\n Mas = n + 1\nEnd Function\nr = Me.Mas(2)", "Integer|3"},
        {"On Error Resume Next\nSet f = GetRef(\"NoExiste\")\nr = Err.Number", "Long|5"},
        {"On Error Resume Next\nExecute \"x = 1 / 0\"\nr = Err.Number", "Long|11"},
        {"Set d = CreateObject(\"Scripting.Dictionary\")\nr = TypeName(d)", "String|Dictionary"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(result(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected))
            << c.expression;
}

// MsgBox and InputBox ask through the program's interaction service, with the application's
// title unless the script gives one.
TEST_F(Builtins, MsgBoxAndInputBoxAskThroughTheInteractionService) {
    framework::InteractionService::setApplicationTitle(QStringLiteral("QNEditor"));
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDYES);
    EXPECT_EQ(result(QStringLiteral("r = MsgBox(\"¿Seguir?\", vbYesNo + vbQuestion) = vbYes")),
              QStringLiteral("Boolean|True"));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("¿Seguir?"));
    EXPECT_EQ(responder.messages()[0].caption, QStringLiteral("QNEditor"));
    EXPECT_EQ(responder.messages()[0].type, framework::MB_YESNO | framework::MB_ICONQUESTION);
    responder.answerMessage(framework::IDOK);
    result(QStringLiteral("MsgBox \"hola\", , \"Propio\""));
    EXPECT_EQ(responder.messages()[1].caption, QStringLiteral("Propio"));

    QString title;
    responder.answerDialog([&](QDialog& d) {
        title = d.windowTitle();
        d.findChild<QLineEdit*>()->setText(QStringLiteral("Ana"));
        return framework::IDOK;
    });
    EXPECT_EQ(result(QStringLiteral("r = InputBox(\"Nombre:\")")), QStringLiteral("String|Ana"));
    EXPECT_EQ(title, QStringLiteral("QNEditor"));
    responder.answerDialog([](QDialog&) { return framework::IDCANCEL; });
    EXPECT_EQ(result(QStringLiteral("r = InputBox(\"Nombre:\", \"T\", \"x\")")),
              QStringLiteral("String|"));
    EXPECT_TRUE(responder.allAnswersUsed());
}

TEST_F(Builtins, ArraysAndBounds) {
    EXPECT_EQ(result(QStringLiteral("a = Array(\"x\", \"y\")\nr = LBound(a) & UBound(a) & a(1)")),
              QStringLiteral("String|01y"));
    EXPECT_EQ(result(QStringLiteral("Dim m(2, 4)\nr = UBound(m, 1) & UBound(m, 2)")),
              QStringLiteral("String|24"));
    EXPECT_EQ(failure(QStringLiteral("x = UBound(5)")), std::make_pair(13, 1));
    EXPECT_EQ(failure(QStringLiteral("Dim m(2)\nx = UBound(m, 2)")), std::make_pair(9, 2));
    EXPECT_EQ(failure(QStringLiteral("x = Len(\"a\", \"b\")")), std::make_pair(450, 1));
}

TEST_F(Builtins, RandomSeriesRepeatsAfterTheSameNegativeSeed) {
    EXPECT_EQ(result(QStringLiteral("a = Rnd(-3) : b = Rnd : c = Rnd(-3) : d = Rnd\n"
                                    "r = (a = c) And (b = d) And (a <> b) And a >= 0 And a < 1")),
              QStringLiteral("Boolean|True"));
}

}  // namespace
}  // namespace script::test
