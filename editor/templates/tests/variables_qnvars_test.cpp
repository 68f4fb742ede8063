// The variable kinds of the QNVars database, resolved by an elaboration on a SQLite database
// that holds both the variables and the data the SQL variables query.

#include "motor/resolver_plantilla.h"
#include "motor/resolver_variable_sql.h"

#include "testsupport/vista_prueba.h"

#include "ado/recordset.h"
#include "oleaut/convert.h"
#include "oleaut/dispatch.h"
#include "oleaut/regional.h"
#include "shell/archivos.h"
#include "testsupport/controles_prueba.h"
#include "testsupport/other_process.h"
#include "testsupport/responder.h"
#include "testsupport/testdb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using oleaut::Variant;

void Registrar(const char* biblioteca) {
    ASSERT_EQ(testsupport::RunProgram(REGSVR_PATH, {QString::fromUtf8(biblioteca)}), 0)
        << biblioteca;
}

// The three members that variable scripts use, on the view's variables list.
class CObjetoScript : public oleaut::IDispatch {
public:
    explicit CObjetoScript(CListaVariables& lista) : m_lista(lista) {}
    oleaut::DISPID GetIDsOfNames(const QString& nombre) override {
        const QString n = nombre.toLower();
        return n == "variable" ? 20 : n == "ponervalorvariable" ? 13 : n == "conexion" ? 1 : -1;
    }
    Variant Invoke(oleaut::DISPID id, WORD, const std::vector<Variant>& args) override {
        if (id == 20) return m_lista.ObtenerValor(oleaut::toBstr(args.at(0)).trimmed());
        if (id == 13) {
            m_lista.PonerValor(oleaut::toBstr(args.at(0)).trimmed(), oleaut::toBstr(args.at(1)));
            return std::int16_t(0);
        }
        return QString();
    }

private:
    CListaVariables& m_lista;
};

QString Sql(const QString& texto) {
    return texto.isNull() ? QStringLiteral("NULL") : "'" + QString(texto).replace("'", "''") + "'";
}

class VariablesQNVars : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Registrar(RADIDAR_LIBRARY_PATH);
        Registrar(SCRIPT_SERVER_PATH);
    }
    void SetUp() override {
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
        db.runScript(QStringLiteral(QNVARS_SQL_DIR "/sqlite.sql"));
        db.run(
            {"CREATE TABLE clientes (id INTEGER, nombre VARCHAR(30), segundo VARCHAR(30), "
             "apellido VARCHAR(30), nota TEXT)",
             "INSERT INTO clientes VALUES (1, 'Juan', NULL, 'Pérez  ', NULL)",
             "INSERT INTO clientes VALUES (2, 'Ana', '', 'O''Neil', NULL)",
             "INSERT INTO clientes VALUES (3, 'Luis', 'Mora', 'Soto', NULL)",
             "INSERT INTO VAR_RADIDAR VALUES (1, 'Monto', ' #,##0.00 ')",
             "INSERT INTO VAR_RADIDAR VALUES (2, 'Día''s', 'dddd')"});
        t.documento().m_strConexion = db.connectionString();
        t.documento().m_pObjeto = std::make_shared<CObjetoScript>(t.vista().m_listaVariables);
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }

    void Variable(int numero, const QString& nombre, const QString& tipo, const QString& dato1,
                  const QString& dato2 = {}, const QString& nota = {}, int multiple = 0,
                  const QString& radidar = {}) {
        db.run({QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                    .arg(numero)
                    .arg(Sql(nombre), tipo, QString::number(multiple), Sql(dato1), Sql(dato2),
                         Sql(nota), Sql(radidar))});
    }
    static QByteArray Qnv(int numero) {
        return Campo(QStringLiteral("QNV:%1").arg(numero, 8, 16, QLatin1Char('0')).toUpper(),
                     QStringLiteral("<V%1>").arg(numero));
    }
    QString Elaborar(const QByteArray& cuerpo) {
        t.Cargar(Rtf(cuerpo));
        t.documento().SetPlantilla(FALSE);
        ResolverPlantilla(t.vista());
        return t.Cuerpo();
    }
    QString Valor(const char* nombre) const {
        return const_cast<VariablesQNVars*>(this)->t.vista().m_listaVariables.ObtenerValor(nombre);
    }
    long Filas(const char* tabla) const {
        ado::Connection cn = db.connect();
        return cn.Execute(QStringLiteral("SELECT * FROM %1").arg(tabla)).RecordCount();
    }
    // The next choice dialog: its text and options are kept, `marcar` marked, then Aceptar.
    void Escoger(const QStringList& marcar, bool cancelar = false) {
        responder.answerDialog([this, marcar, cancelar](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>();
            ofrecido = {d.findChild<QPlainTextEdit*>()->toPlainText()};
            for (int i = 0; i < lista->count(); ++i) {
                ofrecido << lista->item(i)->text();
                if (marcar.contains(lista->item(i)->text())) lista->item(i)->setSelected(true);
            }
            return prueba::Pulsar(d, cancelar ? "Cancelar" : "Aceptar");
        });
    }

    adotest::TestDatabase db{adotest::Server::SQLite};
    VistaPrueba t;
    testsupport::ScriptedResponder responder;
    QStringList ofrecido;
};

TEST_F(VariablesQNVars, CadaTipoDaSuValorFormateadoYLoGuardaEnLaLista) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        QString dato1, dato2, radidar;
        QString esperado;
    };
    const QString largo(100, u'7');
    const Caso casos[] = {
        {"Monto", "3", {}, {}, "Monto", "1.234.567,89"},
        {"Largo", "3", {}, {}, "Monto", largo},  // 100 characters: never formatted
        {"SinFormato", "3", {}, {}, "NoExiste", "1234567.89"},
        {"Dia", "3", {}, {}, "Día's", "viernes"},  // a quote in the format's name
        {"Cliente",
         "1",
         "SELECT nombre, segundo, apellido FROM clientes WHERE id = %Id%",
         {},
         {},
         "Juan Pérez"},
        {"Usuario", "5", {}, " 3 ", {}, shell::GetUserName()},
        {"Codigo4", "5", {}, "4", {}, ""},
        {"Letra", "5", {}, "x", {}, ""},
        {"Saludo",
         "6",
         "QNEditor.PonerValorVariable \"Saludo\", \"Hola \" & Variable(\"Cliente\")",
         {},
         {},
         "Hola Juan Pérez"},
        {"Mudo",
         "6",
         "x = 1",
         {},
         {},
         "##### ERROR: VBScript no inicializó el valor de la variable "
         "Mudo #####"},
        {"SinTipo", "NULL", "x", {}, {}, ""},
        {"Tipo7", "7", "x", {}, {}, ""},
    };
    QByteArray cuerpo;
    int numero = 1;
    for (const Caso& c : casos) {
        Variable(numero, c.nombre, c.tipo, c.dato1, c.dato2, {}, 0, c.radidar);
        cuerpo += Qnv(numero++) + "\\par ";
    }
    auto& lista = t.vista().m_listaVariables;
    lista.PonerValor("Id", "1");
    for (const char* n : {"Monto", "SinFormato"}) lista.PonerValor(n, "1234567.89");
    lista.PonerValor("Largo", largo);
    lista.PonerValor("Dia", "25/12/2009");
    QStringList esperado;
    for (const Caso& c : casos) esperado << c.esperado;
    esperado.removeAll(QString());
    EXPECT_EQ(Elaborar(cuerpo), esperado.join("/"));
    for (const Caso& c : casos) EXPECT_EQ(Valor(c.nombre), c.esperado) << c.nombre;
}

TEST_F(VariablesQNVars, VariableAusenteYBaseInalcanzableSeEscribenEnLugarDelCampo) {
    EXPECT_EQ(Elaborar(Qnv(26)), "** Variable <0000001a> no existe en QNVars**");
    EXPECT_TRUE(t.vista().m_listaVariables.Buscar("") == nullptr);
    t.documento().m_strConexion = "DSN=NoHay;";
    EXPECT_TRUE(Elaborar(Qnv(26)).startsWith(" Error: -2147467259 Msg: "));
}

TEST_F(VariablesQNVars, SinConexionPreguntaElTextoDelCampo) {
    t.documento().m_strConexion.clear();
    QString pregunta;
    responder.answerDialog([&](QDialog& d) {
        pregunta = d.findChildren<QPlainTextEdit*>().front()->toPlainText();
        return prueba::Pulsar(d, "Cancelar");
    });
    EXPECT_EQ(Elaborar(Campo("QNV:00000001", "<Cliente>")), "");
    EXPECT_EQ(pregunta, "<Cliente>");
    EXPECT_EQ(responder.dialogClasses(), QStringList{"CDatoSolicitadoMultDlg"});
}

TEST_F(VariablesQNVars, SinLaBibliotecaDeFormatosElValorQuedaSinFormato) {
    Variable(1, "Monto", "3", {}, {}, {}, 0, "Monto");
    t.vista().m_listaVariables.PonerValor("Monto", "1234.5");
    ASSERT_EQ(testsupport::RunProgram(REGSVR_PATH, {"/u", RADIDAR_LIBRARY_PATH}), 0);
    EXPECT_EQ(Elaborar(Qnv(1)), "1234.5");
    Registrar(RADIDAR_LIBRARY_PATH);
    EXPECT_EQ(Elaborar(Qnv(1)), "1.234,50");
}

TEST_F(VariablesQNVars, ErrorDelFormatoTerminaLaElaboracionYDejaElCampo) {
    Variable(1, "Dia", "3", {}, {}, {}, 0, "Día's");
    t.vista().m_listaVariables.PonerValor("Dia", "hola");
    t.Cargar(Rtf(Qnv(1)));
    EXPECT_THROW(ResolverPlantilla(t.vista()), oleaut::AutomationError);
    EXPECT_EQ(t.Cuerpo(), "{QNV:00000001|<V1>}");
}

TEST_F(VariablesQNVars, ErrorDelScriptDaSuTextoAunqueHayaPuestoSuValor) {
    Variable(1, "Falla", "6", "PonerValorVariable \"Falla\", \"1\"\nx = 1 / 0");
    EXPECT_EQ(Elaborar(Qnv(1)),
              "Error 11 en variable Falla./División por cero en la línea 2/Consulte con el "
              "administrador del QNVars.");
}

TEST_F(VariablesQNVars, PreguntaConSuNotaEnElDialogoDeUnaLinea) {
    Variable(1, "Nombre", "2", "Nombre  ", "", "  del cliente ");
    QString pregunta;
    responder.answerDialog([&](QDialog& d) {
        pregunta = d.findChild<QPlainTextEdit*>()->toPlainText();
        d.findChild<QLineEdit*>()->setText("Ana");
        return prueba::Pulsar(d, "Aceptar");
    });
    EXPECT_EQ(Elaborar(Qnv(1)), "Ana");
    EXPECT_EQ(pregunta, "Nombre\ndel cliente");
    EXPECT_EQ(responder.dialogClasses(), QStringList{"CDatoSolicitadoDlg"});
    EXPECT_EQ(Valor("Nombre"), "Ana");
}

TEST_F(VariablesQNVars, ListaOfreceLasLineasNoVaciasYUneLasElegidas) {
    Variable(1, "Color", "4", "  rojo \r\n\r\n   \r\n azul\r\nverde  ", "Colores  ", "  a elegir ");
    Variable(2, "Vacia", "4", "", "Nada");
    Escoger({"verde", "azul"});
    Escoger({});
    EXPECT_EQ(Elaborar(Qnv(1) + "\\par " + Qnv(2)), "azul, verde");
    EXPECT_EQ(ofrecido, (QStringList{"Nada"}));
    Escoger({}, true);
    EXPECT_EQ(Elaborar(Qnv(1)), "");
    EXPECT_EQ(ofrecido, (QStringList{"Colores\na elegir", "azul", "rojo", "verde"}));
}

TEST_F(VariablesQNVars, SqlMultipleOfreceLasFilasYSimpleTomaLaPrimera) {
    const QString sql = "SELECT nombre, apellido FROM clientes WHERE id >= %Desde% ORDER BY id";
    Variable(1, "Varios", "1", sql, {}, "Escoja", 1);
    Variable(2, "Uno", "1", sql);
    Variable(3, "Ninguno", "1", "SELECT nombre FROM clientes WHERE id > 9", {}, {}, 1);
    Variable(4, "Vacio", "1", "   ");
    t.vista().m_listaVariables.PonerValor("Desde", "2");
    Escoger({"Luis Soto", "Ana O'Neil"});
    EXPECT_EQ(Elaborar(Qnv(1) + "\\par " + Qnv(2) + "\\par " + Qnv(3) + "\\par " + Qnv(4)),
              "Ana O'Neil, Luis Soto/Ana O'Neil/Variable <Vacio> contiene un estatuto SQL vacío");
    EXPECT_EQ(ofrecido, (QStringList{"Escoja", "Ana O'Neil", "Luis Soto"}));
    EXPECT_TRUE(responder.allAnswersUsed());
}

// The fields of one elaboration share the data connection: a query that fails gives its error
// text and lets the connection go, and the next ones open it again.
TEST_F(VariablesQNVars, UnaConsultaFallidaNoEstorbaALasSiguientes) {
    Variable(1, "Uno", "1", "SELECT nombre FROM clientes WHERE id = 1");
    Variable(2, "Mala", "1", "SELECT nombre FROM no_hay");
    Variable(3, "Tres", "1", "SELECT nombre FROM clientes WHERE id = 3");
    const QStringList valores =
        Elaborar(Qnv(1) + "\\par " + Qnv(2) + "\\par " + Qnv(3) + "\\par " + Qnv(1)).split(u'/');
    ASSERT_EQ(valores.size(), 4);
    EXPECT_EQ(valores[0], "Juan");
    EXPECT_TRUE(valores[1].startsWith(" Error: ")) << valores[1].toStdString();
    EXPECT_EQ(valores[2], "Luis");
    EXPECT_EQ(valores[3], "Juan");
}

TEST_F(VariablesQNVars, UnValorNoCambiaLaSentenciaYVuelveComoTexto) {
    struct Caso {
        QString sql, valor, esperado;
    };
    const Caso casos[] = {
        // Inside a literal the quotes are doubled: the apostrophe finds its row.
        {"SELECT id FROM clientes WHERE apellido = '%V%'", "O'Neil", "2"},
        {"SELECT id FROM clientes WHERE apellido = '%V%'", "x'; DROP TABLE clientes; --", ""},
        {"SELECT '%V%'", "x'; DROP TABLE clientes; --", "x'; DROP TABLE clientes; --"},
        // Outside one a number stays in the text, anything else goes as data.
        {"SELECT COUNT(*) FROM clientes WHERE id IN (%V%)", "1, 3", "2"},
        {"SELECT nombre FROM clientes WHERE id = %V%", "1 OR 1=1", ""},
        {"SELECT %V%", "1; DROP TABLE clientes", "1; DROP TABLE clientes"},
    };
    int numero = 1;
    for (const Caso& c : casos) {
        db.run({"DELETE FROM VAR_VARIABLE"});
        Variable(numero, "Res", "1", c.sql);
        t.vista().m_listaVariables.PonerValor("V", c.valor);
        Elaborar(Qnv(numero++));
        EXPECT_EQ(Valor("Res"), c.esperado) << c.sql.toStdString();
    }
    EXPECT_EQ(Filas("clientes"), 3);
}

TEST(ReemplazarVariablesSQL, ReferenciasPorNombreHastaAgotarse) {
    CListaVariables lista;
    lista.PonerValor("a", "uno");
    lista.PonerValor("b", "%a%");
    lista.PonerValor("c", "%c%");
    lista.PonerValor("", "vacío");
    struct Caso {
        const char* sql;
        const char* texto;
        int parametros;
    };
    const Caso casos[] = {
        {"  SELECT 1 WHERE x LIKE 'A%'  ", "SELECT 1 WHERE x LIKE 'A%'", 0},
        {"SELECT '% a %'", "SELECT 'uno'", 0},
        {"SELECT '%b%'", "SELECT 'uno'", 0},  // the inserted value's references count
        {"SELECT '%%'", "SELECT 'vacío'", 0},
        {"SELECT '%nadie%'", "SELECT ''", 0},
        {"SELECT %nadie%", "SELECT ", 0},
        {"SELECT %a%, '%a%', %a%", "SELECT ?, 'uno', ?", 2},
        {"SELECT '%c%'", "SELECT '%c%'", 0},  // brings itself back: the bound ends it
    };
    for (const Caso& c : casos) {
        const CConsultaSQL r = ReemplazarVariablesSQL(c.sql, lista);
        EXPECT_EQ(r.strTexto, c.texto) << c.sql;
        EXPECT_EQ(static_cast<int>(r.parametros.size()), c.parametros) << c.sql;
    }
}

}  // namespace
