// The language: operators and their precedence, coercions, and the statements, each case a
// short script that leaves its result in r.

#include "script_fixture.h"

namespace script::test {
namespace {

struct Case {
    const char* script;
    const char* expected;  // TypeName(r) & "|" & r
};

const Case kOperators[] = {
    {"r = 2 + 3 * 4", "Integer|14"},
    {"r = (2 + 3) * 4", "Integer|20"},
    {"r = -2 ^ 2", "Double|4"},
    {"r = -3 ^ 2", "Double|9"},
    {"r = 2 ^ -2 * 4", "Double|1"},
    {"r = 2 ^ 3 ^ 2", "Double|64"},
    {"r = 2 ^ -1", "Double|0,5"},
    {"r = 7 \\ 2", "Integer|3"},
    {"r = 7.6 \\ 2", "Long|4"},
    {"r = 7 Mod 3 * 2", "Integer|1"},
    {"r = 10 / 4", "Double|2,5"},
    {"r = 5 - 3 - 1", "Integer|1"},
    {"r = 1 + 2 & 3", "String|33"},
    {"r = 32767 + 1", "Long|32768"},
    {"r = 2147483647 + 1", "Double|2147483648"},
    {"r = 200 * 200", "Long|40000"},
    {"r = \"1\" + 2", "Double|3"},
    {"r = \"a\" + \"b\"", "String|ab"},
    {"r = Empty + \"b\"", "String|b"},
    {"r = True + True", "Integer|-2"},
    {"r = Empty + 1", "Integer|1"},
    {"r = 1.5 + 1", "Double|2,5"},
    {"r = Null + 1", "Null|"},
    {"r = Null & \"x\"", "String|x"},
    {"r = 5 And 3", "Integer|1"},
    {"r = 5 Or 2", "Integer|7"},
    {"r = 5 Xor 1", "Integer|4"},
    {"r = Not 0", "Integer|-1"},
    {"r = Not 1 = 2", "Boolean|True"},
    {"r = 1 < 2 And 3 > 2", "Boolean|True"},
    {"r = False Or Null", "Null|"},
    {"r = False And Null", "Boolean|False"},
    {"r = True Imp False", "Boolean|False"},
    {"r = True Eqv True", "Boolean|True"},
    {"r = \"abc\" < \"abd\"", "Boolean|True"},
    {"r = \"a\" = \"A\"", "Boolean|False"},
    {"r = \"10\" = 10", "Boolean|True"},
    {"x = \"10\" : r = (x = 10)", "Boolean|True"},
    {"x = \"10\" : y = 10 : r = (x = y)", "Boolean|False"},
    {"x = \"10\" : y = 9 : r = (x > y)", "Boolean|True"},
    {"r = Null = Null", "Null|"},
    {"r = Empty = 0", "Boolean|True"},
    {"r = Empty = \"\"", "Boolean|True"},
    {"r = #1/15/2024# + 1", "Date|16/01/2024"},
    {"r = #1/20/2024# - #1/15/2024#", "Double|5"},
    {"r = &HFF + &O10", "Integer|263"},
    {"r = &HFFFF", "Integer|-1"},
    {"r = &h10&", "Integer|16"},
    {"r = &h8000&", "Long|32768"},
    {"r = \"\" = True", "Boolean|False"},
    {"r = \"true\" <> True", "Boolean|True"},
    {"r = \"True\" = True", "Boolean|True"},
    {"r = 1E3", "Double|1000"},
    {"r = .5 * 4", "Double|2"},
    {"r = \"di \"\"hola\"\"\"", "String|di \"hola\""},
    {"Set a = Host : Set b = Host : r = a Is b", "Boolean|True"},
    {"Set a = Nothing : r = a Is Nothing", "Boolean|True"},
};

TEST_F(ScriptTest, OperatorsPrecedenceAndCoercions) {
    expectResults(kOperators);
}

// A Single holds a value rounded to single precision, is written with the digits it holds, and
// stays a Single in arithmetic with Singles, Integers, Bytes and truth values; with a Long or a
// Double, or beyond its range, the result is a Double.
const Case kSingles[] = {
    {"r = CSng(0.1)", "Single|0,1"},
    {"r = CStr(CSng(0.1)) & \"|\" & VarType(CSng(0.1))", "String|0,1|4"},
    {"r = CSng(123456789)", "Single|1,234568E+08"},
    {"r = CSng(0.00001)", "Single|1E-05"},
    {"r = CSng(16777216)", "Single|1,677722E+07"},
    {"r = CDbl(CSng(16777217))", "Double|16777216"},
    {"r = CDbl(CSng(0.1))", "Double|0,100000001490116"},
    {"r = CSng(0.1) = 0.1", "Boolean|False"},
    {"r = CSng(0.5) = 0.5", "Boolean|True"},
    {"r = CSng(0.1) + CSng(0.2)", "Single|0,3"},
    {"r = CSng(1) / CSng(3)", "Single|0,3333333"},
    {"r = CSng(1.5) * CInt(3)", "Single|4,5"},
    {"r = CSng(1.5) - True + CByte(1)", "Single|3,5"},
    {"r = -CSng(0.1)", "Single|-0,1"},
    {"r = CSng(0.1) + 0.2", "Double|0,300000001490116"},
    {"r = CSng(1.5) + CLng(1)", "Double|2,5"},
    {"r = CSng(1E+30) * CSng(1E+30)", "Double|1,00000003009493E+60"},
};

TEST_F(ScriptTest, SinglesKeepSinglePrecision) {
    expectResults(kSingles);
    // The host reads a Single handed to it with the same short text.
    control.ExecuteStatement(QStringLiteral("Poner CSng(0.1)"));
    EXPECT_EQ(oleaut::toBstr(host->last), QStringLiteral("0,1"));
}

const Case kStatements[] = {
    {"x = 5\nIf x > 3 Then\n r = \"mayor\"\nElseIf x > 1 Then\n r = \"medio\"\nElse\n r = "
     "\"menor\"\nEnd If",
     "String|mayor"},
    {"x = 2\nIf x > 3 Then\n r = \"mayor\"\nElseIf x > 1 Then\n r = \"medio\"\nElse\n r = "
     "\"menor\"\nEnd If",
     "String|medio"},
    {"x = 0\nIf x Then r = 1 Else r = 2", "Integer|2"},
    {"If True Then r = 1 : r = r + 1", "Integer|2"},
    {"If False Then r = 1 : r = r + 1", "Empty|"},
    {"x = \"b\"\nSelect Case x\nCase \"a\"\n r = 1\nCase \"b\", \"c\"\n r = 2\nCase Else\n r = "
     "3\nEnd Select",
     "Integer|2"},
    {"Select Case 9\nCase 1\n r = 1\nCase Else\n r = 3\nEnd Select", "Integer|3"},
    {"For i = 10 To 1 Step -3\n r = r & i & \",\"\nNext", "String|10,7,4,1,"},
    {"For i = 1 To 0\n r = \"no\"\nNext\nr = i", "Integer|1"},
    {"For i = 1 To 3 : r = r + i : Next", "Integer|6"},
    {"For i = 0 To 1 Step 0.5\n n = n + 1\nNext\nr = n", "Integer|3"},
    {"For Each v In Array(1, \"dos\", 3)\n r = r & v\nNext", "String|1dos3"},
    {"For i = 1 To 10\n If i = 4 Then Exit For\nNext\nr = i", "Integer|4"},
    {"Do While i < 3\n i = i + 1\nLoop\nr = i", "Integer|3"},
    {"Do Until i >= 3\n i = i + 1\nLoop\nr = i", "Integer|3"},
    {"Do\n i = i + 1\nLoop While i < 0\nr = i", "Integer|1"},
    {"Do\n i = i + 1\nLoop Until i = 5\nr = i", "Integer|5"},
    {"Do\n i = i + 1\n If i = 7 Then Exit Do\nLoop\nr = i", "Integer|7"},
    {"While i < 4\n i = i + 2\nWend\nr = i", "Integer|4"},
    {"Function Doble(ByVal n)\n n = n * 2\n Doble = n\nEnd Function\nx = 4\nr = Doble(x) & \"/\" & "
     "x",
     "String|8/4"},
    {"Sub Inc(n)\n n = n + 1\nEnd Sub\nx = 4\nInc x\nr = x", "Integer|5"},
    {"Sub Inc(n)\n n = n + 1\nEnd Sub\nx = 4\nInc (x)\nr = x", "Integer|4"},
    {"Sub Inc(ByRef n)\n n = n + 1\nEnd Sub\nx = 4\nCall Inc(x)\nr = x", "Integer|5"},
    {"Sub Inc(n)\n n = n + 1\nEnd Sub\nDim a(1)\na(1) = 1\nInc a(1)\nr = a(1)", "Integer|2"},
    {"Function F(n)\n If n <= 1 Then F = 1 Else F = n * F(n - 1)\nEnd Function\nr = F(6)",
     "Integer|720"},
    {"Function F()\n F = 1\n Exit Function\n F = 2\nEnd Function\nr = F()", "Integer|1"},
    {"r = G(2)\nFunction G(x)\n G = x + 1\nEnd Function", "Integer|3"},
    {"Dim a(2)\na(0) = \"x\"\na(2) = \"z\"\nr = a(0) & a(1) & a(2) & UBound(a)", "String|xz2"},
    {"Dim m(1, 2)\nm(1, 2) = 7\nr = m(1, 2) + UBound(m, 2)", "Long|9"},
    {"ReDim a(1)\na(1) = 5\nReDim Preserve a(3)\nr = a(1) & \"-\" & UBound(a)", "String|5-3"},
    {"ReDim a(1)\na(1) = 5\nReDim a(3)\nr = IsEmpty(a(1))", "Boolean|True"},
    {"Dim a(1)\na(0) = 3\nErase a\nr = IsEmpty(a(0))", "Boolean|True"},
    {"a = Array(1, 2)\nb = a\nb(0) = 9\nr = a(0)", "Integer|1"},
    {"Const PI = 3.5, NOMBRE = \"x\"\nr = PI & NOMBRE", "String|3,5x"},
    {"' comentario\nRem otro comentario\nr = 1 ' al final\nr = r + 1 : Rem y este", "Integer|2"},
    {"r = 1 + _\n    2 + _\n    3", "Integer|6"},
    {"x = 1 : y = 2 : r = x + y", "Integer|3"},
    {"R = 1\nr = r + 1\nr = R + 1", "Integer|3"},
    {"On Error Resume Next\nx = 1 / 0\nr = Err.Number & \" \" & Err.Description",
     "String|11 División por cero"},
    {"On Error Resume Next\nx = 1 / 0\ny = 2\nErr.Clear\nr = Err.Number & y", "String|02"},
    {"On Error Resume Next\nErr.Raise 1000, \"mío\", \"falló\"\nr = Err.Number & Err.Source & "
     "Err.Description",
     "String|1000míofalló"},
    {"Sub Falla\n x = 1 / 0\n r = \"no\"\nEnd Sub\nOn Error Resume Next\nFalla\nr = r & Err.Number",
     "String|11"},
    {"On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nr = Err.Number", "Long|0"},
    {"Class Punto\n Public X, Y\n Private m_n\n Private Sub Class_Initialize\n  m_n = \"p\"\n End "
     "Sub\n"
     " Public Property Get Nombre\n  Nombre = m_n\n End Property\n"
     " Public Property Let Nombre(v)\n  m_n = v\n End Property\n"
     " Public Function Suma()\n  Suma = X + Y\n End Function\nEnd Class\n"
     "Set p = New Punto\np.X = 2 : p.Y = 3\nr = p.Nombre\np.Nombre = \"q\"\nr = r & p.Nombre & "
     "p.Suma() & TypeName(p)",
     "String|pq5Punto"},
    {"Class C\n Public Default Function Valor(n)\n  Valor = n * 10\n End Function\nEnd Class\n"
     "Set c = New C\nr = c(4)",
     "Integer|40"},
    {"Class C\n Public V\n Public Sub Dup()\n  V = V * 2\n  Me.V = Me.V + 1\n End Sub\nEnd Class\n"
     "Set c = New C\nc.V = 3\nc.Dup\nr = c.V",
     "Integer|7"},
    {"Class C\n Public A\nEnd Class\nSet c = New C\nWith c\n .A = \"w\"\n r = .A & \"!\"\nEnd With",
     "String|w!"},
    {"Class C\n Public N\nEnd Class\nSet a = New C\nSet b = a\nb.N = 5\nr = a.N", "Integer|5"},
    {"Class C\n Private Sub Oculto\n End Sub\nEnd Class\nSet c = New C\nOn Error Resume "
     "Next\nc.Oculto\nr = Err.Number",
     "Long|438"},
    {"r = Array(1, Array(2, 3))(1)(0)", "Integer|2"},
    {"x = 7\nSelect Case True\nCase x > 10\n r = \"grande\"\nCase x > 5\n r = \"medio\"\nEnd "
     "Select",
     "String|medio"},
    {"Function Hoy\n Hoy = \"h\"\nEnd Function\nr = Hoy & Split(\"a;b\", \";\")(1) & "
     "UBound(Array())",
     "String|hb-1"},
    {"Dim a: a = 5: r = a * 2 ' comentario", "Integer|10"},
    {"If Not IsEmpty(x) And x <> \"\" Then r = 1 Else r = 2", "Integer|2"},
    {"On Error Resume Next\nIf 1 / 0 = 1 Then\n r = \"dentro\"\nElse\n r = \"fuera\"\nEnd If",
     "String|dentro"},
    {"Dim r\nClass C\n Public N\n Private Sub Class_Terminate\n  r = r & \"fin\" & N\n End "
     "Sub\nEnd Class\n"
     "Set c = New C\nc.N = 1\nSet c = Nothing\nr = r & \"!\"",
     "String|fin1!"},
};

TEST_F(ScriptTest, Statements) {
    expectResults(kStatements);
}

// Forms that script authors write and VBScript accepts, however loose.
const Case kLooseForms[] = {
    {"Dim r\nSub S : r = 1 End Sub\nS", "Integer|1"},
    {"Function F(n) : F = n * 2 End Function\nr = F(4)", "Integer|8"},
    {"Class C : Public V End Class\nSet c = New C : c.V = 3 : r = c.V", "Integer|3"},
    {"Class C\n Private m\n Property Get P : P = 5 End Property\nEnd Class\nr = (New C).P",
     "Integer|5"},
    {"If True Then\n Function F\n  F = \"dentro\"\n End Function\nEnd If\nr = F", "String|dentro"},
    {"Dim r\nIf False Then\n Sub S\n  r = \"s\"\n End Sub\nEnd If\nS", "String|s"},
    {"Property = 4 : r = Property * 2", "Integer|8"},
    {"Dim Property\nProperty = \"p\" : r = Property", "String|p"},
    {"Function F\n F = 1\nEnd Function\nFunction F\n F = 2\nEnd Function\nr = F", "Integer|2"},
    {"r = 1 >< 2", "Boolean|True"},
    {"r = 3 >< 3", "Boolean|False"},
    {"If True Then r = 1 End If", "Integer|1"},
    {"If False Then r = 1 Else r = 2 End If", "Integer|2"},
    {"If True Then Poner 7 End If\nr = 1", "Integer|1"},
    {"hi = \"a\" : r = \"x\" &hi", "String|xa"},
    {"hola = \"b\" : r = \"x\"&hola", "String|xb"},
    {"r = &h10", "Integer|16"},
    {"r = 1E-400", "Double|0"},
    {"r = 0.5E-330 * 2", "Double|0"},
    {"Set x = Me : r = x Is Nothing", "Boolean|False"},
    {"Call CInt(\"3\") : r = 1", "Integer|1"},
};

TEST_F(ScriptTest, LooseFormsParse) {
    expectResults(kLooseForms);
}

// What VBScript does that a line-by-line reading would not: declarations hold from the start of
// their scope, calls through parentheses, classes' fields and default members, the loop variable
// after its loop, and On Error Resume Next in the header of a block.
const Case kSemantics[] = {
    {"Option Explicit\nDim r\nr = IsEmpty(x)\nDim x", "Boolean|True"},
    {"r = C * 2\nConst C = 5", "Integer|10"},
    {"r = IsEmpty(C)\nConst C = Len(\"ab\")", "Boolean|True"},
    {"x = 1\nSub S\n x = 2\n Dim x\nEnd Sub\nS\nr = x", "Integer|1"},
    {"Function F(n)\n F = n + 1\nEnd Function\nr = (F)(2)", "Integer|3"},
    {"Class C\n Public A\nEnd Class\nSet c = New C\nc.A = Array(1, 2)\nr = UBound(c.A)", "Long|1"},
    {"Class C\n Public A(2)\nEnd Class\nSet c = New C\nc.A(1) = 4\nx = c.A\nr = UBound(x) & x(1)",
     "String|24"},
    {"Class I\n Public V\nEnd Class\nClass C\n Public Hijo\n Public Default Property Get N\n  N = "
     "1\n"
     " End Property\nEnd Class\nSet c = New C\nSet c.Hijo = New I\nc.Hijo.V = 8\nr = c.Hijo.V",
     "Integer|8"},
    {"For Each v In Array(1, 2)\nNext\nr = IsEmpty(v)", "Boolean|True"},
    {"For Each v In Array(1, 2)\n Exit For\nNext\nr = v", "Integer|1"},
    {"On Error Resume Next\nFor Each x In Empty\n n = n + 1\nNext\nr = n & \"/\" & Err.Number",
     "String|1/451"},
    {"On Error Resume Next\nFor i = 1 To 1 / 0\n n = n + 1\nNext\nr = n & \"/\" & Err.Number",
     "String|1/11"},
    {"On Error Resume Next\nDo While 1 / 0\n n = n + 1\n Exit Do\nLoop\nr = n & \"/\" & Err.Number",
     "String|1/11"},
    {"On Error Resume Next\nSelect Case 1 / 0\nCase 1\n r = \"uno\"\nEnd Select\nr = r & "
     "Err.Number",
     "String|uno11"},
    {"On Error Resume Next\nWith 1 / 0\n n = 1\nEnd With\nr = n & \"/\" & Err.Number",
     "String|1/11"},
};

TEST_F(ScriptTest, SemanticsAsVBScriptHasThem) {
    expectResults(kSemantics);
}

TEST_F(ScriptTest, ModuleStateLastsAcrossStatementsUntilReset) {
    control.ExecuteStatement(
        QStringLiteral("Dim total\ntotal = 41\nFunction Mas(n)\nMas = n + 1\nEnd Function"));
    EXPECT_EQ(resultKeepingState(QStringLiteral("r = Mas(total)")), QStringLiteral("Integer|42"));
    control.Reset();
    control.AddObject(QStringLiteral("Host"), host, true);
    EXPECT_EQ(resultKeepingState(QStringLiteral("r = total")), QStringLiteral("Empty|"));
}

TEST_F(ScriptTest, OptionExplicitRequiresDeclarations) {
    EXPECT_EQ(result(QStringLiteral("Option Explicit\nDim r\nr = 1")), QStringLiteral("Integer|1"));
    EXPECT_EQ(failure(QStringLiteral("Option Explicit\nDim a\na = 1\nb = 2")),
              std::make_pair(500, 4));
}

}  // namespace
}  // namespace script::test
