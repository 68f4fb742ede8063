// The field dialog (offline, with a QNVars database of groups, with a connection that fails),
// the conditional-section dialog and the prompt-text dialog.

#include "dialogs/CampoDlg.h"
#include "dialogs/CondicionalDlg.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/SolicitarTextoDlg.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"
#include "testsupport/testdb.h"

#include "testsupport/controles_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace framework;

namespace {

QStringList Textos(const QListWidget* lista) {
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
    return textos;
}

void Elegir(QListWidget* lista, const QString& texto) {
    EXPECT_TRUE(prueba::Elegir(lista, texto)) << qPrintable(texto);
}

class DialogosCampo : public testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    testsupport::ScriptedResponder m_responder;
};

// ---- The field dialog.

TEST_F(DialogosCampo, CampoSinConexion) {
    CConexiones sinConexion;  // "Sin Conexión" is yes by default
    CCampoDlg d(&sinConexion);
    d.OnInitDialog();
    EXPECT_EQ(Textos(d.m_lstCategorias),
              (QStringList{"Fecha y hora", "Formulario", QString::fromUtf8("Selección")}));
    EXPECT_EQ(d.m_lstCategorias->currentItem()->text(), "Fecha y hora");
    EXPECT_EQ(Textos(d.m_lstCampos),
              (QStringList{"Fecha Corta", "Fecha Hora Corta", "Fecha Larga", "Fecha Larga Simple",
                           "Fecha Larga Simple Letras", "Hora 24", "Hora AM/PM", "Hora HMS",
                           "Hora Larga"}));
    EXPECT_EQ(d.m_lstCampos->currentItem()->text(), "Fecha Corta");
    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(d.m_wndDescripcion->text(), "Inserta la fecha del sistema. Ej. " + hoy);
    EXPECT_FALSE(d.m_chkIgnorarPrimeraVez->isChecked());
    EXPECT_FALSE(d.m_chkTextoSensible->isChecked());

    Elegir(d.m_lstCampos, "Hora Larga");
    EXPECT_TRUE(d.m_wndDescripcion->text().startsWith(
        QString::fromUtf8("Inserta la hora del sistema en letras. Ej. ")));
    Elegir(d.m_lstCategorias, "Formulario");
    EXPECT_EQ(Textos(d.m_lstCampos), QStringList{"Solicitar texto"});
    EXPECT_EQ(d.m_wndDescripcion->text(), "Inserta un campo donde el usuario puede insertar texto");
    Elegir(d.m_lstCategorias, QString::fromUtf8("Selección"));
    EXPECT_EQ(Textos(d.m_lstCampos), QStringList{QString::fromUtf8("Sección Condicional")});
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(DialogosCampo, CampoOpcionesYResultado) {
    struct Caso {
        bool ignorar, sensible;
        const char* opciones;
    };
    const Caso casos[] = {{false, false, ""},
                          {true, false, "[-r2]"},
                          {false, true, "[-ts]"},
                          {true, true, "[-r2 -ts]"}};
    for (const Caso& c : casos) {
        CConexiones sinConexion;
        CCampoDlg d(&sinConexion);
        d.OnInitDialog();
        Elegir(d.m_lstCampos, "Fecha Larga");
        d.m_chkIgnorarPrimeraVez->setChecked(c.ignorar);
        d.m_chkTextoSensible->setChecked(c.sensible);
        d.OnOK();
        EXPECT_EQ(d.result(), IDOK);
        EXPECT_EQ(d.m_strOpciones, c.opciones);
        EXPECT_EQ(d.m_nCategoria, 2);
        EXPECT_EQ(d.m_nCampo, 102);
        EXPECT_EQ(d.m_strNombre, "Fecha Larga");
    }
}

TEST_F(DialogosCampo, CampoDobleClicAcepta) {
    CConexiones sinConexion;
    CCampoDlg d(&sinConexion);
    d.OnInitDialog();
    Elegir(d.m_lstCampos, "Hora 24");
    emit d.m_lstCampos->itemDoubleClicked(d.m_lstCampos->currentItem());
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_nCategoria, 2);
    EXPECT_EQ(d.m_nCampo, 111);
    EXPECT_EQ(d.m_strNombre, "Hora 24");
}

class CampoEnLinea : public DialogosCampo {
protected:
    void SetUp() override {
        DialogosCampo::SetUp();
        m_base.run({
            "CREATE TABLE VAR_VARIABLE (var_variable INTEGER NOT NULL PRIMARY KEY, "
            "var_nombre VARCHAR(30))",
            "CREATE TABLE VAR_GRUPO (var_grupo INTEGER NOT NULL PRIMARY KEY, "
            "var_nombre VARCHAR(30))",
            "CREATE TABLE VAR_VARIABLES_X_GRUPO (var_grupo INTEGER NOT NULL, "
            "var_variable INTEGER NOT NULL)",
            "INSERT INTO VAR_GRUPO VALUES (1, 'Notarial')",
            "INSERT INTO VAR_GRUPO VALUES (2, 'Civil')",
            "INSERT INTO VAR_GRUPO VALUES (3, 'Vacío')",
            "INSERT INTO VAR_VARIABLE VALUES (42, 'Nombre del notario')",
            "INSERT INTO VAR_VARIABLE VALUES (7, 'Cédula  ')",
            "INSERT INTO VAR_VARIABLE VALUES (300, 'Juzgado')",
            "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 42)",
            "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 7)",
            "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (2, 300)",
        });
        m_conexiones.SetConexion(m_base.connectionString());
    }
    adotest::TestDatabase m_base{adotest::Server::SQLite};
    CConexiones m_conexiones;
};

TEST_F(CampoEnLinea, GruposYVariables) {
    CCampoDlg d(&m_conexiones);
    d.OnInitDialog();
    EXPECT_EQ(Textos(d.m_lstCategorias),
              (QStringList{"Fecha y hora", "Formulario", "QNVars: Civil", "QNVars: Notarial",
                           "QNVars: TODOS", QString::fromUtf8("QNVars: Vacío"),
                           QString::fromUtf8("Selección")}));

    Elegir(d.m_lstCategorias, "QNVars: TODOS");
    EXPECT_EQ(Textos(d.m_lstCampos),
              (QStringList{QString::fromUtf8("Cédula"), "Juzgado", "Nombre del notario"}));
    EXPECT_EQ(d.m_wndDescripcion->text(), "Variable de QNVar");

    Elegir(d.m_lstCategorias, "QNVars: Notarial");
    EXPECT_EQ(Textos(d.m_lstCampos),
              (QStringList{QString::fromUtf8("Cédula"), "Nombre del notario"}));
    Elegir(d.m_lstCampos, "Nombre del notario");
    d.m_chkTextoSensible->setChecked(true);
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_nCategoria, 1001);
    EXPECT_EQ(d.m_nCampo, 42);
    EXPECT_EQ(d.m_strNombre, "Nombre del notario");
    EXPECT_EQ(d.m_strOpciones, "[-ts]");
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(CampoEnLinea, GrupoSinVariablesNoDevuelveCampo) {
    CCampoDlg d(&m_conexiones);
    d.OnInitDialog();
    Elegir(d.m_lstCategorias, QString::fromUtf8("QNVars: Vacío"));
    EXPECT_EQ(d.m_lstCampos->count(), 0);
    EXPECT_TRUE(d.m_wndDescripcion->text().isEmpty());
    m_responder.answerMessage(IDOK);
    d.OnOK();
    EXPECT_NE(d.result(), IDOK);
    EXPECT_EQ(m_responder.messageTexts(), QStringList{"Elija un campo de la lista."});
}

TEST_F(DialogosCampo, CampoConexionQueFalla) {
    CConexiones conexiones;
    conexiones.SetConexion("DSN=NoExisteCampos");
    QString encabezado, mensaje, detalle;
    m_responder.answerDialog([&](QDialog& dlg) {
        auto* mostrado = dynamic_cast<CMensajeDlg*>(&dlg);
        EXPECT_NE(mostrado, nullptr);
        if (mostrado) {
            encabezado = mostrado->m_strEncabezado;
            mensaje = mostrado->m_strMensaje;
            detalle = mostrado->m_strDetalle;
        }
        return IDOK;
    });
    CCampoDlg d(&conexiones);
    d.OnInitDialog();
    EXPECT_EQ(m_responder.dialogClasses().size(), 1);
    EXPECT_EQ(encabezado, "Insertar Campo");
    EXPECT_TRUE(
        mensaje.startsWith("No se pudo contactar la base de datos QNVars.\n\nPor favor "
                           "elija la opción \"Herramientas/Opciones\""));
    EXPECT_TRUE(mensaje.endsWith("elija la opción \"Trabajar fuera de línea\""));
    EXPECT_TRUE(detalle.startsWith(" Error: ")) << qPrintable(detalle);
    EXPECT_TRUE(detalle.contains(" Msg: ") && detalle.contains(" Description: "));
    // The dialog stays usable, without QNVars categories.
    EXPECT_EQ(Textos(d.m_lstCategorias),
              (QStringList{"Fecha y hora", "Formulario", QString::fromUtf8("Selección")}));
    EXPECT_EQ(d.m_lstCampos->currentItem()->text(), "Fecha Corta");
}

// ---- The conditional-section dialog.

void Agregar(CCondicionalDlg& d, const QString& opcion) {
    d.m_edOpcion->setText(opcion);
    d.OnAgregar();
}

TEST_F(DialogosCampo, CondicionalAgregaOrdenadoYRecortado) {
    CCondicionalDlg d;
    d.OnInitDialog();
    for (const char* opcion : {"No", "  Sí  ", "A veces"}) Agregar(d, QString::fromUtf8(opcion));
    EXPECT_EQ(Textos(d.m_lstOpcionesDlg), (QStringList{"A veces", "No", QString::fromUtf8("Sí")}));
    EXPECT_TRUE(d.m_edOpcion->text().isEmpty());
    d.m_edPregunta->setPlainText("  ¿Tiene hijos?\n");
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_strPregunta, "¿Tiene hijos?");
    EXPECT_EQ(d.m_lstOpciones, (QStringList{"A veces", "No", QString::fromUtf8("Sí")}));
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(DialogosCampo, CondicionalRechazaOpciones) {
    struct Caso {
        QString opcion;
        QString mensaje;  // empty: added
    };
    const Caso casos[] = {
        {"   ", QString::fromUtf8("Debe introducir el texto de la opción.")},
        {QString(101, u'x'),
         QString::fromUtf8("La opción debe tener menos de 100 caracteres\rActualmente tiene 101")},
        {" " + QString(100, u'y') + " ", QString()},
    };
    for (const Caso& c : casos) {
        CCondicionalDlg d;
        d.OnInitDialog();
        if (!c.mensaje.isEmpty()) m_responder.answerMessage(IDOK);
        Agregar(d, c.opcion);
        EXPECT_EQ(d.m_lstOpcionesDlg->count(), c.mensaje.isEmpty() ? 1 : 0);
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(m_responder.messages().back().text, c.mensaje);
            EXPECT_EQ(m_responder.messages().back().type, unsigned(MB_ICONINFORMATION));
        }
    }
    EXPECT_TRUE(m_responder.allAnswersUsed());
}

TEST_F(DialogosCampo, CondicionalBorrarDevuelveLaOpcionAlEditor) {
    CCondicionalDlg d;
    d.OnInitDialog();
    Agregar(d, "Uno");
    Agregar(d, "Dos");
    d.OnBorrar();  // nothing selected
    EXPECT_EQ(d.m_lstOpcionesDlg->count(), 2);
    d.m_edOpcion->setText("a medias");
    Elegir(d.m_lstOpcionesDlg, "Uno");
    d.OnBorrar();
    EXPECT_EQ(Textos(d.m_lstOpcionesDlg), QStringList{"Dos"});
    EXPECT_EQ(d.m_edOpcion->text(), "Uno");
}

TEST_F(DialogosCampo, CondicionalAceptarValida) {
    struct Caso {
        QString pregunta;
        QStringList opciones;
        QString pendiente;  // left in the option edit
        QString mensaje;
    };
    const QStringList dos{"Sí", "No"};
    const Caso casos[] = {
        {"   \n ", dos, "",
         "Debe introducir un texto para la pregunta asociada a la sección condicional"},
        {"¿Casado?", {"Sí"}, "No", "Debe de incluir al menos dos opciones"},
        {QString(301, u'p'), dos, "", "Escriba no más de 300 caracteres."},
        {"¿Casado?", dos, QString(101, u'o'), "Escriba no más de 100 caracteres."},
    };
    for (const Caso& c : casos) {
        CCondicionalDlg d;
        d.OnInitDialog();
        for (const QString& opcion : c.opciones) Agregar(d, opcion);
        d.m_edPregunta->setPlainText(c.pregunta);
        d.m_edOpcion->setText(c.pendiente);
        m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_NE(d.result(), IDOK) << qPrintable(c.mensaje);
        EXPECT_EQ(m_responder.messages().back().text, c.mensaje);
        EXPECT_TRUE(d.m_lstOpciones.isEmpty());
    }
    // 300 and 100 characters pass; a text left in the option edit is no option.
    CCondicionalDlg d;
    d.OnInitDialog();
    for (const QString& opcion : dos) Agregar(d, opcion);
    d.m_edPregunta->setPlainText(QString(300, u'p'));
    d.m_edOpcion->setText(QString(100, u'o'));
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_lstOpciones, (QStringList{"No", "Sí"}));
}

TEST_F(DialogosCampo, CondicionalFocoEnElControlACorregir) {
    CCondicionalDlg d;
    d.show();
    d.OnInitDialog();
    Agregar(d, "Sola");
    d.m_edPregunta->setPlainText("¿Pregunta?");
    m_responder.answerMessage(IDOK);
    d.m_edPregunta->setFocus();
    d.OnOK();
    EXPECT_EQ(d.focusWidget(), d.m_edOpcion);
    d.m_edPregunta->setPlainText(" ");
    m_responder.answerMessage(IDOK);
    d.OnOK();
    EXPECT_EQ(d.focusWidget(), d.m_edPregunta);
    d.hide();
}

// ---- The prompt-text dialog.

TEST_F(DialogosCampo, SolicitarTextoSinLimiteYVacioAcepta) {
    for (const QString& texto : {QString(), QString(500, u't')}) {
        CSolicitarTextoDlg d;
        d.OnInitDialog();
        d.m_edTexto->setText(texto);
        EXPECT_EQ(prueba::Pulsar(d, "Aceptar"), IDOK);
        EXPECT_EQ(d.m_strTexto, texto);
    }
}

}  // namespace
