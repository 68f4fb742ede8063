// The data-access objects as variable scripts use them: registered as the installation does,
// created with CreateObject and driven by VBScript through the Script Control, on a SQLite
// database of the test's own.

#include "script/dictionary.h"
#include "script/script_control.h"

#include "com/creation.h"
#include "oleaut/convert.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using oleaut::Variant;

class AdodbScript : public ::testing::Test {
protected:
    void SetUp() override {
        QProcess regsvr;
        regsvr.start(QStringLiteral(REGSVR_PATH), {QStringLiteral(ADODB_SERVER_PATH)});
        ASSERT_TRUE(regsvr.waitForFinished(10000));
        ASSERT_EQ(regsvr.exitCode(), 0) << regsvr.readAll().toStdString();
        // The data sources of the machine stay out of the test.
        qputenv("ODBCINI", QFile::encodeName(QDir::homePath() + QStringLiteral("/.odbc.ini")));
        const QString file = QDir::homePath() + QStringLiteral("/datos.db");
        QFile::remove(file);
        connection = QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(file);
        control.setLanguage(QStringLiteral("VBScript"));
        control.AddObject(QStringLiteral("Salida"), output);
        run(QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                           "cn.Open \"%1\"\n"
                           "cn.Execute \"CREATE TABLE personas (id INTEGER PRIMARY KEY, "
                           "nombre VARCHAR(40), nota VARCHAR(40))\"\n"
                           "cn.Execute \"INSERT INTO personas VALUES (1, 'Ana', 'buena')\"\n"
                           "cn.Execute \"INSERT INTO personas VALUES (2, 'Luis', NULL)\"\n"
                           "cn.Execute \"INSERT INTO personas VALUES (3, 'Eva', '')\"\n"
                           "cn.Close")
                .arg(connection));
    }

    // Runs statements; %1 in them is the connection string.
    void run(const QString& statements) {
        try {
            control.ExecuteStatement(QString(statements).replace(QLatin1String("%1"), connection));
        } catch (const oleaut::AutomationError& e) {
            FAIL() << "line " << control.Error()->Line() << ": "
                   << control.Error()->Description().toStdString();
        }
    }

    // What the script left under `key` in "Salida".
    Variant out(const char* key) {
        return oleaut::invokeByName(*output, QStringLiteral("Item"), oleaut::DISPATCH_PROPERTYGET,
                                    {Variant(key)});
    }
    QString text(const char* key) { return oleaut::toBstr(out(key)); }

    QString connection;
    script::ScriptControl control;
    oleaut::DispatchPtr output = script::createDictionary();
};

TEST_F(AdodbScript, EveryWayOfOpeningReadsTheRowsByEveryFieldSyntax) {
    const char* opens[] = {
        "Set rs = cn.Execute(sql)",
        "Set rs = CreateObject(\"ADODB.Recordset\") : rs.Open sql, cn",
        "Set rs = CreateObject(\"ADODB.Recordset\") : rs.Open sql, cn, 1, 3",
        "Set rs = CreateObject(\"ADODB.Recordset\") : Set rs.ActiveConnection = cn : rs.Open sql",
        "Set rs = CreateObject(\"ADODB.Recordset\") : rs.Open sql, \"%1\"",
    };
    for (const char* open : opens) {
        SCOPED_TRACE(open);
        output = script::createDictionary();
        control.Reset();
        control.AddObject(QStringLiteral("Salida"), output);
        run(QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                           "cn.Open \"%1\"\n"
                           "sql = \"SELECT id, nombre FROM personas ORDER BY id\"\n") +
            QString::fromUtf8(open) +
            QStringLiteral(
                "\n"
                "Do While Not rs.EOF\n"
                "  s = s & rs(\"nombre\") & \"=\" & rs.Fields(0).Value & \";\"\n"
                "  t = t & rs.Fields(\"NOMBRE\") & rs.Fields.Item(1).Value & \";\"\n"
                "  rs.MoveNext\n"
                "Loop\n"
                "For Each f In rs.Fields : n = n & f.Name & \",\" : Next\n"
                "Salida.Item(\"s\") = s : Salida.Item(\"t\") = t : Salida.Item(\"n\") = n\n"
                "Salida.Item(\"cuenta\") = rs.Fields.Count\n"
                "rs.Close : cn.Close\n"
                "Salida.Item(\"estado\") = rs.State + cn.State"));
        EXPECT_EQ(text("s"), "Ana=1;Luis=2;Eva=3;");
        EXPECT_EQ(text("t"), "AnaAna;LuisLuis;EvaEva;");
        EXPECT_EQ(text("n"), "id,nombre,");
        EXPECT_EQ(out("cuenta"), Variant(std::int32_t(2)));
        EXPECT_EQ(oleaut::toI4(out("estado")), 0);
    }
}

TEST_F(AdodbScript, NullStaysNullAndAnEmptyTextStaysEmpty) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "Set rs = cn.Execute(\"SELECT nota FROM personas WHERE id = 2\")\n"
                       "Salida.Item(\"nulo\") = rs(\"nota\")\n"
                       "Salida.Item(\"esNulo\") = IsNull(rs(\"nota\").Value)\n"
                       "Set rs = cn.Execute(\"SELECT nota FROM personas WHERE id = 3\")\n"
                       "Salida.Item(\"vacio\") = rs(\"nota\")\n"
                       "Salida.Item(\"vacioEsNulo\") = IsNull(rs(\"nota\"))"));
    EXPECT_TRUE(out("nulo").isNull());
    EXPECT_EQ(out("esNulo"), Variant::fromBool(true));
    EXPECT_EQ(out("vacio"), Variant(""));
    EXPECT_EQ(out("vacioEsNulo"), Variant::fromBool(false));
}

// Execute's second argument comes back with the count of rows the statement touched, as a
// variable, an array element or through the function form; a value that is no variable is
// simply passed.
TEST_F(AdodbScript, ExecuteWritesTheRowsAffectedBackIntoItsArgument) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "cn.Execute \"UPDATE personas SET nota = 'x'\", n\n"
                       "Salida.Item(\"variable\") = n\n"
                       "Dim a(1)\n"
                       "cn.Execute \"DELETE FROM personas WHERE id = 3\", a(1)\n"
                       "Salida.Item(\"elemento\") = a(1)\n"
                       "Set rs = cn.Execute(\"UPDATE personas SET nota = 'y' WHERE id = 1\", m)\n"
                       "Salida.Item(\"funcion\") = m\n"
                       "cn.Execute \"UPDATE personas SET nota = 'z'\", (k)\n"
                       "Salida.Item(\"valor\") = IsEmpty(k)"));
    EXPECT_EQ(oleaut::toI4(out("variable")), 3);
    EXPECT_EQ(oleaut::toI4(out("elemento")), 1);
    EXPECT_EQ(oleaut::toI4(out("funcion")), 1);
    EXPECT_EQ(out("valor"), Variant::fromBool(true));
}

// TypeName names each object by its interface, as scripts that check what they hold expect.
TEST_F(AdodbScript, TypeNameGivesTheClassOfEachObject) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "Set rs = cn.Execute(\"SELECT id FROM personas\")\n"
                       "Salida.Item(\"nombres\") = TypeName(cn) & \" \" & TypeName(rs) & \" \" & "
                       "TypeName(rs.Fields) & \" \" & TypeName(rs.Fields(0)) & \" \" & "
                       "TypeName(CreateObject(\"ADODB.Command\")) & \" \" & TypeName(cn.Errors)"));
    EXPECT_EQ(text("nombres"), QStringLiteral("Connection Recordset Fields Field Command Errors"));
}

TEST_F(AdodbScript, FailuresReachErrWithTheirNumberAndDescription) {
    struct Case {
        const char* statement;
        std::int32_t number;
        const char* description;  // a part of it
    };
    const Case cases[] = {
        {"cn.Execute \"SELECT * FROM no_existe\"", std::int32_t(0x80040E14), "no_existe"},
        {"cn.Close : cn.Execute \"SELECT 1\"", 3704, "cerrado"},
        {"Set rs = cn.Execute(\"SELECT id FROM personas\") : x = rs(\"falta\")", 3265, "colección"},
        {"Set rs = cn.Execute(\"SELECT id FROM personas WHERE id = 9\") : x = rs(\"id\")", 3021,
         ""},
        {"Set rs = cn.Execute(\"SELECT id FROM personas\") : Set f = rs(\"id\") : rs.Close : "
         "x = f.Value",
         3704, "cerrado"},
        {"Set rs = CreateObject(\"ADODB.Recordset\") : rs.Open \"SELECT id, nombre FROM "
         "personas\", "
         "cn : Set f = rs(1) : rs.Close : rs.Open \"SELECT id FROM personas\", cn : x = f.Value",
         3265, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        run(QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                           "cn.Open \"%1\"\n"
                           "On Error Resume Next\n") +
            QString::fromUtf8(c.statement) +
            QStringLiteral(
                "\nSalida.Item(\"n\") = Err.Number : Salida.Item(\"d\") = Err.Description"));
        EXPECT_EQ(oleaut::toI4(out("n")), c.number);
        EXPECT_TRUE(text("d").contains(QString::fromUtf8(c.description)))
            << text("d").toStdString();
        EXPECT_FALSE(text("d").isEmpty());
    }
}

TEST_F(AdodbScript, AFailingStatementStopsTheScriptAtItsLineAndIsInTheErrorsList) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "On Error Resume Next\n"
                       "cn.Execute \"INSERT INTO no_existe VALUES (1)\"\n"
                       "Salida.Item(\"d\") = Err.Description\n"
                       "Salida.Item(\"cuenta\") = cn.Errors.Count\n"
                       "Salida.Item(\"lista\") = cn.Errors(0).Description"));
    EXPECT_EQ(out("cuenta"), Variant(std::int32_t(1)));
    EXPECT_EQ(text("lista"), text("d"));

    EXPECT_THROW(control.ExecuteStatement(QStringLiteral("On Error GoTo 0\n"
                                                         "x = 1\n"
                                                         "cn.Execute \"SELEC mal\"")),
                 oleaut::AutomationError);
    EXPECT_EQ(control.Error()->Line(), 3);
    EXPECT_EQ(control.Error()->Number(), std::int32_t(0x80040E14));
    EXPECT_FALSE(control.Error()->Description().isEmpty());
}

TEST_F(AdodbScript, AParameterisedCommandSendsAQuoteAsData) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "Set cmd = CreateObject(\"ADODB.Command\")\n"
                       "Set cmd.ActiveConnection = cn\n"
                       "cmd.CommandText = \"INSERT INTO personas (id, nombre) VALUES (?, ?)\"\n"
                       "Set p = cmd.CreateParameter(\"id\", 3, 1, , 0)\n"
                       "cmd.Parameters.Append p\n"
                       "cmd.Parameters.Append cmd.CreateParameter(\"nombre\", 202, 1, 40)\n"
                       "p.Value = 7\n"
                       "cmd(\"nombre\") = \"O'Brien\"\n"
                       "cmd.Execute\n"
                       "Set buscar = CreateObject(\"ADODB.Command\")\n"
                       "buscar.ActiveConnection = cn\n"
                       "buscar.CommandText = \"SELECT id FROM personas WHERE nombre = ?\"\n"
                       "buscar.Parameters.Append buscar.CreateParameter(\"n\", 202, 1, 40, "
                       "\"O'Brien\")\n"
                       "Set rs = buscar.Execute\n"
                       "Salida.Item(\"id\") = rs(\"id\")\n"
                       "buscar.Parameters(0).Value = \"x' OR '1'='1\"\n"
                       "Salida.Item(\"inyectado\") = buscar.Execute.EOF\n"
                       "Salida.Item(\"porArreglo\") = buscar.Execute(, Array(\"O'Brien\"))(0)\n"
                       "Set rs = CreateObject(\"ADODB.Recordset\")\n"
                       "rs.Open buscar\n"
                       "Salida.Item(\"otraVez\") = rs.EOF"));
    EXPECT_EQ(oleaut::toI4(out("id")), 7);
    EXPECT_EQ(out("inyectado"), Variant::fromBool(true));
    EXPECT_EQ(oleaut::toI4(out("porArreglo")), 7);
    EXPECT_EQ(out("otraVez"), Variant::fromBool(true));
}

TEST_F(AdodbScript, AFieldHeldAloneKeepsItsRowsAndTheServerLoadedUntilReleased) {
    run(
        QStringLiteral("Set cn = CreateObject(\"ADODB.Connection\")\n"
                       "cn.Open \"%1\"\n"
                       "Set f = cn.Execute(\"SELECT nombre FROM personas ORDER BY id\").Fields(0)\n"
                       "Set cn = Nothing"));
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 1);
    run(QStringLiteral("Salida.Item(\"v\") = f.Value"));
    EXPECT_EQ(text("v"), "Ana");

    // Once the script lets go of it, nothing of the server is alive any more.
    control.Reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 0);
}

}  // namespace
