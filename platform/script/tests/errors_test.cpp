// Error numbers and lines: run-time errors report the line of the failing statement within the
// executed text, syntax errors are reported before anything runs, and no script can crash or
// hang its host.

#include "script_fixture.h"

namespace script::test {
namespace {

struct Case {
    const char* script;
    int number;
    int line;
};

const Case kErrors[] = {
    {"x = 1\ny = 1 / 0", 11, 2},
    {"x = 0 / 0", 6, 1},
    {"Dim a(2)\na(5) = 1", 9, 2},
    {"a = Array(1)\nx = a(1, 2)", 9, 2},
    {"x = \"a\" * 2", 13, 1},
    {"x = CInt(\"abc\")", 13, 1},
    {"x = CInt(40000)", 6, 1},
    {"x = Left(\"abc\", -1)", 5, 1},
    {"x = Null\ny = 1\nz = CStr(x)", 94, 3},
    {"Set x = 1", 424, 1},
    {"Dim o\no.Metodo", 424, 2},
    {"Set o = Nothing\n\no.Metodo", 91, 3},
    {"Host.NoExiste 1", 438, 1},
    {"Falla &H80004001", 445, 1},
    {"Falla &H80020003", 438, 1},
    {"x = .Propiedad", 505, 1},
    {".Metodo", 505, 1},
    {"x = 5\nx.Metodo", 424, 2},
    {"Set o = Nothing\no.x = 1", 91, 2},
    {"Set o = Nothing\nx = o.x", 91, 2},
    {"Err.Raise", 450, 1},
    {"Err.Raise 0", 5, 1},
    {"Err.Raise 70000", 70000, 1},
    {"Err.Raise &H800A000B", 11, 1},
    {"Sub S(a)\nEnd Sub\nS 1, 2", 450, 3},
    {"x = NoDefinida(1)", 13, 1},
    {"Dim b(2)\nReDim b(3)", 10, 2},
    {"ReDim a(100000, 100000)", 7, 1},
    {"ReDim a(-2)", 9, 1},
    {"Const C = 1\nC = 2", 501, 2},
    {"Set d = New NoExiste", 506, 1},
    {"For Each x In 5\nNext", 451, 1},
    {"Set d = CreateObject(\"No.Registrado\")", 429, 1},
    {"Err.Raise 1000", 1000, 1},
    {"Err.Raise vbObjectError + 5", static_cast<int>(0x80040005u), 1},
    {"Sub Falla\n  x = 1\n  x = x / 0\nEnd Sub\n\nFalla", 11, 3},
    {"Function F(n)\n  F = F(n + 1)\nEnd Function\nx = F(1)", 28, 2},
    {"s = \"x\"\nFor i = 1 To 40\n  s = s & s\nNext", 7, 3},
    {"s = Space(1000000)\nt = Replace(s, \" \", s)", 7, 2},
    // Syntax errors.
    {"x = (1 + 2", 1006, 1},
    {"x = 1\nx = \"abc", 1033, 2},
    {"If x Then\n  y = 1\n", 1014, 3},
    {"x = 1 +", 1023, 1},
    {"Exit Do", 1039, 1},
    {"Loop", 1038, 1},
    {"Next", 1055, 1},
    {"For i = 1 To 2\nx = 1", 1020, 2},
    {"x = 1 y = 2", 1025, 1},
    {"Host.Poner(1, 2)", 1044, 1},
    {"Class A\nEnd Class\nClass A\nEnd Class", 1041, 3},
    {"Property Get P\nEnd Property", 1048, 1},
    {"x = 5 @ 3", 1032, 1},
    {"Dim a(n)", 1026, 1},
    {"Class K\nPublic Property Let P()\nEnd Property\nEnd Class", 1054, 2},
};

TEST_F(ScriptTest, ErrorNumbersAndLines) {
    for (const Case& c : kErrors)
        EXPECT_EQ(failure(QString::fromUtf8(c.script)), std::make_pair(c.number, c.line))
            << c.script;
}

TEST_F(ScriptTest, ErrorObjectDescribesTheError) {
    EXPECT_THROW(control.ExecuteStatement(QStringLiteral("x = 1\nx = x / 0")),
                 oleaut::AutomationError);
    const auto e = control.Error();
    EXPECT_EQ(e->Number(), 11);
    EXPECT_EQ(e->Description(), QStringLiteral("División por cero"));
    EXPECT_EQ(e->Source(), QStringLiteral("Error en tiempo de ejecución de Microsoft VBScript"));
    EXPECT_EQ(e->Line(), 2);

    EXPECT_THROW(control.ExecuteStatement(QStringLiteral("x = 1\n  y = (2")),
                 oleaut::AutomationError);
    EXPECT_EQ(e->Number(), 1006);
    EXPECT_EQ(e->Description(), QStringLiteral("Se esperaba ')'"));
    EXPECT_EQ(e->Source(), QStringLiteral("Error de compilación de Microsoft VBScript"));
    EXPECT_EQ(e->Line(), 2);
    EXPECT_EQ(e->Column(), 8);
    EXPECT_EQ(e->Text(), QStringLiteral("  y = (2"));

    control.ExecuteStatement(QStringLiteral("x = 1"));
    EXPECT_EQ(e->Number(), 0);
}

// Err.Raise takes what it is not given from the Err object's fields that were not cleared, then
// from the number's own description and VBScript's source.
TEST_F(ScriptTest, ErrRaiseKeepsTheFieldsItIsNotGiven) {
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {"Err.Raise 11", "11|División por cero|Error en tiempo de ejecución de Microsoft VBScript"},
        {"Err.Description = \"propia\" : Err.Source = \"mía\" : Err.Raise 1000", "1000|propia|mía"},
        {"Err.Raise 1000, \"S\", \"D\"", "1000|D|S"},
        {"Err.Raise 5, \"S\" : Err.Clear : Err.Raise 6",
         "6|Desbordamiento|Error en tiempo de "
         "ejecución de Microsoft VBScript"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(result(QStringLiteral("On Error Resume Next\n") + QString::fromUtf8(c.script) +
                         QStringLiteral("\nr = Err.Number & \"|\" & Err.Description & \"|\" & "
                                        "Err.Source")),
                  QStringLiteral("String|") + QString::fromUtf8(c.expected))
            << c.script;
}

// A number VBScript has no text for, above 65535, an HRESULT or negative, is kept as it is, with
// VBScript's text for an unknown error; the script under On Error Resume Next and the host that
// the error reaches read the same number, description and source.
TEST_F(ScriptTest, ErrRaiseNumbersReadTheSameInTheScriptAndInTheHost) {
    const QString runtime = QStringLiteral("Error en tiempo de ejecución de Microsoft VBScript");
    const QString unknown = QStringLiteral("Error en tiempo de ejecución desconocido");
    const struct {
        const char* raise;
        int number;
        QString description;
        QString source;
    } cases[] = {
        {"70000", 70000, unknown, runtime},
        {"vbObjectError + 1", static_cast<int>(0x80040001u), unknown, runtime},
        {"-5", -5, unknown, runtime},
        {"1000", 1000, unknown, runtime},
        {"&H800A000B", 11, QStringLiteral("División por cero"), runtime},
        {"70000, \"Cálculo\", \"Sin tarifa\"", 70000, QStringLiteral("Sin tarifa"),
         QStringLiteral("Cálculo")},
        {"vbObjectError + 513, \"Cálculo\"", static_cast<int>(0x80040201u), unknown,
         QStringLiteral("Cálculo")},
    };
    for (const auto& c : cases) {
        const QString raise = QStringLiteral("Err.Raise ") + QString::fromUtf8(c.raise);
        EXPECT_EQ(result(QStringLiteral("On Error Resume Next\n") + raise +
                         QStringLiteral("\nr = Err.Number & \"|\" & Err.Description & \"|\" & "
                                        "Err.Source")),
                  QStringLiteral("String|%1|%2|%3").arg(c.number).arg(c.description, c.source))
            << c.raise;

        control.Reset();
        try {
            control.ExecuteStatement(raise);
            ADD_FAILURE() << c.raise << " did not fail";
        } catch (const oleaut::AutomationError& thrown) {
            EXPECT_EQ(thrown.description(), c.description) << c.raise;
            EXPECT_EQ(thrown.source(), c.source) << c.raise;
        }
        const auto e = control.Error();
        EXPECT_EQ(e->Number(), c.number) << c.raise;
        EXPECT_EQ(e->Description(), c.description) << c.raise;
        EXPECT_EQ(e->Source(), c.source) << c.raise;
    }
}

TEST_F(ScriptTest, SyntaxErrorStopsTheTextBeforeItRuns) {
    EXPECT_EQ(failure(QStringLiteral("Poner 1\nPoner 2\nx = (")), std::make_pair(1023, 3));
    EXPECT_EQ(host->calls, 0);
}

TEST_F(ScriptTest, ResumeNextSkipsFailingStatementsOnly) {
    EXPECT_EQ(result(QStringLiteral("On Error Resume Next\nr = \"a\"\nx = 1 / 0\nr = r & \"b\"\n"
                                    "y = CInt(\"z\")\nr = r & Err.Number")),
              QStringLiteral("String|ab13"));
    // Without its own handler a procedure stops at the error; its caller resumes after the call.
    EXPECT_EQ(
        result(QStringLiteral("Dim r\nSub S\n r = r & \"1\"\n x = 1 / 0\n r = r & \"2\"\nEnd Sub\n"
                              "On Error Resume Next\nS\nr = r & \"3\"")),
        QStringLiteral("String|13"));
    // On Error GoTo 0 turns the handling off again.
    EXPECT_EQ(
        failure(QStringLiteral("On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nx = 1 / 0")),
        std::make_pair(11, 4));
}

TEST_F(ScriptTest, RunawayLoopEndsAtTheTimeoutEvenUnderResumeNext) {
    control.setTimeout(200);
    EXPECT_EQ(failure(QStringLiteral("x = 1\nDo\n  x = x + 1\nLoop")).first,
              static_cast<int>(0x80004004u));
    EXPECT_EQ(failure(QStringLiteral("On Error Resume Next\nWhile True\n  x = 1 / 0\nWend")).first,
              static_cast<int>(0x80004004u));
    EXPECT_EQ(failure(QStringLiteral("Do : Loop")).first, static_cast<int>(0x80004004u));
}

TEST_F(ScriptTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const QString open(100000, QLatin1Char('('));
    const QString close(100000, QLatin1Char(')'));
    EXPECT_EQ(failure(QStringLiteral("x = ") + open + QStringLiteral("1") + close).first, 28);
    QString blocks;
    for (int i = 0; i < 5000; ++i) blocks += QStringLiteral("If True Then\n");
    EXPECT_EQ(failure(blocks).first, 28);
    EXPECT_EQ(
        failure(QStringLiteral("x = ") + QString(100000, QLatin1Char('-')) + QStringLiteral("1"))
            .first,
        28);
    // Recursion under On Error Resume Next unwinds level by level instead of crashing.
    control.setTimeout(5000);
    EXPECT_EQ(result(QStringLiteral(
                  "Sub Rec(n)\n On Error Resume Next\n Rec n + 1\nEnd Sub\nRec 1\nr = \"fin\"")),
              QStringLiteral("String|fin"));
}

}  // namespace
}  // namespace script::test
