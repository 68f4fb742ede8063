// Variables that an administrator creates in QNVars, resolved by the editor's engine from the
// same database: both programs must read each column the same way.

#include "vars/frmRadidars.h"
#include "vars/frmVariable.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include "document/QNEditorDoc.h"
#include "motor/resolver_plantilla.h"
#include "oleaut/regional.h"
#include "resources/recursos.h"
#include "shell/archivos.h"
#include "testsupport/vista_prueba.h"
#include "view/QNEditorView.h"

#include <QPushButton>

namespace {

using varstest::Mostrar;

// What the administrator types for one variable, and what the editor must write for its field.
struct Alta {
    const char* nombre;
    int nTipo;
    const char* dato1;
    const char* sistema;  // the system value chosen in the list, kind 5
    const char* formato;  // as typed in the format box
    QString esperado;
};

class VariablesEnElEditor : public varstest::BaseVars {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(varstest::RegistrarRadidar());
        ASSERT_TRUE(varstest::RegistrarScriptControl());
    }
    void SetUp() override {
        BaseVars::SetUp();
        if (!db) return;
        IniciarAplicacion();
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
        Sql(QStringLiteral("CREATE TABLE clientes (id INTEGER, nombre VARCHAR(30))"));
        Sql(QStringLiteral("INSERT INTO clientes VALUES (1, 'Juan Pérez')"));
        Sql(QStringLiteral("INSERT INTO clientes VALUES (2, 'Ana O''Neil')"));
    }
    void TearDown() override {
        oleaut::resetRegionalSettings();
        BaseVars::TearDown();
    }

    // A named format added through the formats' list and its edit dialog.
    void CrearFormato(const QString& nombre, const QString& patron) {
        frmRadidars lista;
        Mostrar<frmCatalogo>(responder, lista, [&](frmCatalogo& l) {
            responder.answerDialog([&](QDialog& d) {
                auto& e = dynamic_cast<frmElemento&>(d);
                e.txtNombre->SetText(nombre);
                e.PonerTexto(patron);
                e.cmdAceptar->click();
                return framework::IDOK;
            });
            l.cmdAgregar->click();
            l.cmdCerrar->click();
        });
    }
    // The variable saved by the variable editor; its key as QNVars drew it.
    long Crear(const Alta& a) {
        frmVariable f;
        f.m_nVariable = -1;
        Mostrar<frmVariable>(responder, f, [&](frmVariable& v) {
            v.txtNombre->SetText(QString::fromUtf8(a.nombre));
            v.optTipo->SetValue(a.nTipo - 1);
            v.txtDato1->SetText(QString::fromUtf8(a.dato1));
            if (*a.sistema) varstest::Escoger(*v.lbValoresDelSistema, QString::fromUtf8(a.sistema));
            v.cbRadidar->SetText(QString::fromUtf8(a.formato));
            v.cmdAceptar->click();
        });
        EXPECT_FALSE(f.m_bCancelo) << a.nombre;
        return f.m_nVariable;
    }
    static QByteArray CampoQNV(long nVariable, const char* nombre) {
        return Campo(QStringLiteral("QNV:%1").arg(nVariable, 8, 16, QLatin1Char('0')).toUpper(),
                     QStringLiteral("<%1>").arg(QString::fromUtf8(nombre)));
    }
};

TEST_P(VariablesEnElEditor, ElMotorEscribeLoQueQNVarsGuardo) {
    CrearFormato(QStringLiteral("Monto en letras"), QStringLiteral("(¢#,##0.00)"));
    const Alta altas[] = {
        {"Expediente", 3, "", "", "", "2"},
        {"Cliente", 1, "SELECT nombre FROM clientes WHERE id = %Expediente%", "", "",
         QString::fromUtf8("Ana O'Neil")},
        {"Usuario", 5, "", "USUARIO", "", shell::GetUserName()},
        {"Saludo", 6,
         "QnEditor.PonerValorVariable \"Saludo\", \"Estimada \" & "
         "QnEditor.Variable(\"Cliente\")",
         "", "", QString::fromUtf8("Estimada Ana O'Neil")},
        {"Monto", 3, "", "", "  Monto en letras ", "mil quinientos colones exactos "},
    };
    QByteArray cuerpo;
    for (const Alta& a : altas) cuerpo += CampoQNV(Crear(a), a.nombre) + "\\par ";
    ASSERT_TRUE(responder.messages().empty()) << responder.messageTexts().join("|").toStdString();

    RegistrarRecursos();
    CQNEditorDoc doc;
    doc.m_bAutoDelete = FALSE;
    CQNEditorView vista;
    doc.AddView(&vista);
    doc.OnNewDocument();
    doc.m_strConexion = QStringLiteral("DSN=QNVars;");
    // The calling application hands over its values through the document's automation object.
    oleaut::DispatchPtr objeto = doc.GetObjetoAutomatizacion();
    oleaut::invokeByName(*objeto, QStringLiteral("PonerValorVariable"), oleaut::DISPATCH_METHOD,
                         {QStringLiteral("Expediente"), QStringLiteral("2")});
    oleaut::invokeByName(*objeto, QStringLiteral("PonerValorVariable"), oleaut::DISPATCH_METHOD,
                         {QStringLiteral("Monto"), QStringLiteral("1500")});
    CargarRtf(vista.GetTe(), Rtf(cuerpo));
    ResolverPlantilla(vista);

    QStringList esperado;
    for (const Alta& a : altas) esperado << a.esperado;
    EXPECT_EQ(ContenidoDe(vista.GetTe()), esperado);
    EXPECT_TRUE(responder.dialogClasses().filter(QStringLiteral("Dlg")).isEmpty());
    doc.RemoveView(&vista);
}

QN_ON_EACH_SERVER(VariablesEnElEditor);

}  // namespace
