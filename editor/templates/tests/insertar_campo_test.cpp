// The command "&Campo...": where a field may go, what each choice of the field dialog writes and
// where the caret ends, and the numbering of a new conditional section.

#include "motor/insertar_campo.h"

#include "dialogs/CampoDlg.h"
#include "dialogs/CondicionalDlg.h"
#include "dialogs/SolicitarTextoDlg.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"
#include "testsupport/respuestas_campo.h"
#include "testsupport/vista_prueba.h"

#include "testsupport/controles_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace framework;

namespace {

QByteArray Marca(int n, const char* rol, const QString& texto) {
    return Campo(QString("CND:%1:%2").arg(n, 4, 16, QChar('0')).toUpper().arg(rol), texto);
}
QByteArray SeccionHecha(int n) {
    return Marca(n, "INI", QString("<%1:CONDICIONAL:P>").arg(n, 2, 10, QChar('0'))) +
           Marca(n, "OPC", QString("<%1:A>").arg(n, 2, 10, QChar('0'))) + "a" +
           Marca(n, "FIN", QString("<%1:FIN CONDICIONAL>").arg(n, 2, 10, QChar('0')));
}

class InsertarCampoTest : public ::testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }

    // The next field dialog: the category and field chosen, the two boxes, Aceptar.
    void ElegirCampo(const QString& categoria, const QString& campo, bool ignorar = false,
                     bool sensible = false) {
        responder.answerDialog(RespuestaCampo(categoria, campo, ignorar, sensible));
    }
    void Solicitar(const QString& texto) {
        ElegirCampo("Formulario", "Solicitar texto");
        responder.answerDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<CSolicitarTextoDlg&>(d);
            dlg.m_edTexto->setText(texto);
            dlg.OnOK();
            return dlg.result();
        });
    }
    void PedirSeccion(const QString& pregunta, const QStringList& opciones) {
        ElegirCampo(QString::fromUtf8("Selección"), QString::fromUtf8("Sección Condicional"), true,
                    true);
        responder.answerDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<CCondicionalDlg&>(d);
            dlg.m_edPregunta->setPlainText(pregunta);
            for (const QString& opcion : opciones) {
                dlg.m_edOpcion->setText(opcion);
                dlg.OnAgregar();
            }
            dlg.OnOK();
            return dlg.result();
        });
    }
    // The command at an absolute position; then "|" typed where the caret ended.
    QString InsertarEn(long posicion) {
        ter::SetTerCursorAbsPos(t.te(), posicion);
        OnInsertarCampo(t.vista());
        ter::TerInsertText(t.te(), "|", FALSE);
        EXPECT_TRUE(responder.allAnswersUsed());
        return t.Cuerpo();
    }

    VistaPrueba t;
    testsupport::ScriptedResponder responder;
};

TEST_F(InsertarCampoTest, CadaEleccionEscribeSuCampoYDejaElCursorDetras) {
    struct Caso {
        const char* categoria;
        const char* campo;
        bool ignorar, sensible;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Fecha y hora", "Fecha Larga", true, true, "Antes{CMP:00000066|<Fecha Larga[-r2 -ts]>}|"},
        {"Fecha y hora", "Hora 24", false, false, "Antes{CMP:0000006F|<Hora 24>}|"},
        {"Fecha y hora", "Hora HMS", false, true, "Antes{CMP:00000071|<Hora HMS[-ts]>}|"},
    };
    for (const Caso& c : casos) {
        t.Cargar(Rtf("Antes"));
        ElegirCampo(c.categoria, c.campo, c.ignorar, c.sensible);
        EXPECT_EQ(InsertarEn(5), c.esperado);
    }
}

TEST_F(InsertarCampoTest, CampoDeSolicitud) {
    t.Cargar(Rtf("Antes"));
    Solicitar("  Nombre del cliente ");
    EXPECT_EQ(InsertarEn(5), "Antes{CMP:00000096|<SOLICITAR:Nombre del cliente>}|");

    // Blanks only, and a prompt that does not fit into the field's 99 characters: nothing.
    const QString cabe(99 - 12, u'c');
    for (const QString& texto : {QString("   "), cabe + "c"}) {
        t.Cargar(Rtf("Antes"));
        Solicitar(texto);
        if (texto.trimmed().size() > 0) responder.answerMessage(IDOK);
        EXPECT_EQ(InsertarEn(5), "Antes|");
    }
    EXPECT_TRUE(responder.messageTexts().back().contains("no puede tener más de 87 caracteres"));
    t.Cargar(Rtf("Antes"));
    Solicitar(cabe);
    EXPECT_EQ(InsertarEn(5), "Antes{CMP:00000096|<SOLICITAR:" + cabe + ">}|");
}

TEST_F(InsertarCampoTest, LaSeleccionDejaSuLugarAlCampo) {
    t.Cargar(Rtf("Hola mundo"));
    ter::TerSelectRange(t.te(), 0, 5, 0, 10, FALSE);
    ElegirCampo("Fecha y hora", "Fecha Corta");
    OnInsertarCampo(t.vista());
    EXPECT_EQ(t.Cuerpo(), "Hola {CMP:00000065|<Fecha Corta>}");
}

TEST_F(InsertarCampoTest, LugarJuntoAUnCampo) {
    const QByteArray campo = Campo("QNV:0000002A", "<Nombre>");  // 22 positions
    struct Caso {
        long linea;
        int columna;
        const char* mensaje;  // null: the dialog opens
    };
    const Caso casos[] = {
        {0, 1, "No se puede insertar un campo dentro de otro campo"},
        {0, 23, "No se puede insertar un campo a la par de otro campo"},
        {1, 0, nullptr},
        {0, 0, nullptr},
    };
    for (const Caso& c : casos) {
        t.Cargar(Rtf("A" + campo + "\\par B"));
        const QString antes = t.Cuerpo();
        const size_t mostrados = responder.messages().size();
        ter::SetTerCursorPos(t.te(), c.linea, c.columna, FALSE);
        if (c.mensaje)
            responder.answerMessage(IDOK);
        else
            responder.answerDialog([](QDialog&) { return IDCANCEL; });
        OnInsertarCampo(t.vista());
        EXPECT_TRUE(responder.allAnswersUsed()) << c.linea << "," << c.columna;
        if (c.mensaje) {
            ASSERT_EQ(responder.messages().size(), mostrados + 1);
            EXPECT_EQ(responder.messages().back().text, c.mensaje);
            EXPECT_EQ(responder.messages().back().type, unsigned(MB_ICONINFORMATION));
        }
        EXPECT_EQ(t.Cuerpo(), antes);
    }
}

TEST_F(InsertarCampoTest, TextoProtegido) {
    for (int respuesta : {IDNO, IDYES}) {
        t.Cargar(Rtf("{\\protect Fijo}"));
        ter::SetTerCursorAbsPos(t.te(), 2);
        responder.answerMessage(respuesta);
        if (respuesta == IDYES) ElegirCampo("Fecha y hora", "Hora 24");
        OnInsertarCampo(t.vista());
        EXPECT_TRUE(responder.allAnswersUsed());
        EXPECT_EQ(responder.messages().back().type, unsigned(MB_YESNO | MB_ICONQUESTION));
        EXPECT_TRUE(responder.messages().back().text.startsWith(
            QString::fromUtf8("No se puede insertar un campo en la posición indicada")));
        EXPECT_EQ(t.Cuerpo(),
                  respuesta == IDNO ? QString("Fijo") : QString("Fi{CMP:0000006F|<Hora 24>}jo"));
    }
}

TEST_F(InsertarCampoTest, EnUnaCeldaYEnElEncabezado) {
    t.Cargar(Rtf("\\trowd\\cellx2000\\intbl Celda\\cell\\row\\pard Fin"));
    ter::SetTerCursorAbsPos(t.te(), 6);  // the row's start takes a position
    ElegirCampo("Fecha y hora", "Hora 24");
    OnInsertarCampo(t.vista());
    EXPECT_EQ(t.Contenido().front(), "Celda{CMP:0000006F|<Hora 24>}");

    t.Cargar(Rtf("{\\header Arriba\\par}Cuerpo"));
    t.vista().OnEncabezadoPie();
    ter::SetTerCursorPos(t.te(), 0, 0, FALSE);
    ElegirCampo("Fecha y hora", "Fecha Corta");
    OnInsertarCampo(t.vista());
    t.vista().OnEncabezadoPie();
    EXPECT_TRUE(t.Contenido().contains("E| {CMP:00000065|<Fecha Corta>}Arriba"))
        << t.Contenido().join(" / ").toStdString();
    EXPECT_TRUE(responder.allAnswersUsed());
}

TEST_F(InsertarCampoTest, SeccionCondicionalCompleta) {
    t.Cargar(Rtf("Antes"));
    PedirSeccion("  ¿Casado?  ", {"Sí", "No"});
    EXPECT_EQ(InsertarEn(5),
              "Antes/{CND:0001:INI|<01:CONDICIONAL:¿Casado?>}/"
              "{CND:0001:OPC|<01:No>}/Ponga aquí el texto para la opción: \"No\"/"
              "{CND:0001:OPC|<01:Sí>}/Ponga aquí el texto para la opción: \"Sí\"/"
              "{CND:0001:FIN|<01:FIN CONDICIONAL>}/|");
}

TEST_F(InsertarCampoTest, NumeroDeLaNuevaSeccion) {
    struct Caso {
        QByteArray cuerpo;
        const char* nombre;
        const char* texto;
    };
    const Caso casos[] = {
        {SeccionHecha(1) + SeccionHecha(2) + SeccionHecha(10), "CND:000B:INI",
         "<11:CONDICIONAL:Q>"},
        {SeccionHecha(10) + SeccionHecha(3), "CND:000B:INI", "<11:CONDICIONAL:Q>"},
        // A start marker's name of another length: the number is read from its text.
        {Campo("CND:1F:INI", "<1F:CONDICIONAL:P>") + SeccionHecha(2), "CND:0020:INI",
         "<32:CONDICIONAL:Q>"},
    };
    for (const Caso& c : casos) {
        t.Cargar(Rtf("Antes\\par " + c.cuerpo));
        PedirSeccion("Q", {"x", "y"});
        ter::SetTerCursorAbsPos(t.te(), 5);
        OnInsertarCampo(t.vista());
        EXPECT_TRUE(t.Cuerpo().startsWith(QString("Antes/{%1|%2}").arg(c.nombre, c.texto)))
            << t.Cuerpo().toStdString();
    }
}

TEST_F(InsertarCampoTest, TextoDeSeccionDemasiadoLargoNoInsertaNada) {
    t.Cargar(Rtf("Antes\\par " + Campo("CND:1:INI", "<" + QString(2045, u'1') + ">")));
    const QString antes = t.Cuerpo();
    PedirSeccion("Q", {"x", "y"});
    ter::SetTerCursorAbsPos(t.te(), 5);
    OnInsertarCampo(t.vista());
    EXPECT_EQ(t.Cuerpo(), antes);
}

TEST_F(InsertarCampoTest, ReglaDelComando) {
    struct Caso {
        BOOL plantilla, soloLectura, habilitado;
    };
    for (const Caso& c : {Caso{TRUE, FALSE, TRUE}, Caso{TRUE, TRUE, FALSE},
                          Caso{FALSE, FALSE, FALSE}, Caso{FALSE, TRUE, FALSE}}) {
        t.documento().m_bPlantilla = c.plantilla;
        t.documento().m_bSoloLectura = c.soloLectura;
        EXPECT_EQ(PuedeInsertarCampo(t.vista()), c.habilitado);
    }
}

}  // namespace
