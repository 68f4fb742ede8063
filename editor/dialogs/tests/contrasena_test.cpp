#include "dialogs/ConfirmarContrasenaDlg.h"
#include "dialogs/DesprotegerDlg.h"
#include "dialogs/ProtegerDlg.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QLineEdit>

using framework::IDCANCEL;
using framework::IDOK;

namespace {

// Types into the password box and presses OK; the code is the one the dialog closed with, or
// 0 when it stayed open.
int EscribirYAceptar(QDialog& dialogo, const QString& texto) {
    dialogo.findChild<QLineEdit*>("1009")->setText(texto);
    dialogo.accept();
    return dialogo.result();
}

class Contrasenas : public ::testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    testsupport::ScriptedResponder responder;
};

TEST_F(Contrasenas, ProtegerPideLaContrasenaDosVeces) {
    struct Caso {
        const char* nombre;
        QString primera;
        std::optional<QString> confirmacion;  // none: the confirmation is cancelled
        const char* mensaje;                  // shown, or nullptr
        bool cierra;
        QString queda;  // what the password box holds afterwards
    };
    const Caso kCasos[] = {
        {"iguales", "Secreto 1", QString("Secreto 1"), nullptr, true, "Secreto 1"},
        {"vacía", "", std::nullopt,
         "Por favor esciba una contraseña de protección para el "
         "documento.",
         false, ""},
        {"confirmación cancelada", "abc", std::nullopt, nullptr, false, ""},
        {"otra letra mayúscula", "abc", QString("Abc"), "La contraseña de confirmación no coincide",
         false, "abc"},
        {"sin recortar blancos", "abc ", QString("abc"),
         "La contraseña de confirmación no coincide", false, "abc "},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        testsupport::ScriptedResponder r;
        if (c.mensaje) r.answerMessage(IDOK);
        CProtegerDlg dlg;
        r.answerDialog([&](QDialog& d) {
            if (!c.primera.isEmpty()) {
                r.answerDialog([&](QDialog& confirmar) {
                    EXPECT_STREQ(confirmar.metaObject()->className(), "CConfirmarContrasenaDlg");
                    return c.confirmacion ? EscribirYAceptar(confirmar, *c.confirmacion)
                                          : int(IDCANCEL);
                });
            }
            const int codigo = EscribirYAceptar(d, c.primera);
            EXPECT_EQ(d.findChild<QLineEdit*>("1009")->text(), c.queda);
            return codigo == IDOK ? IDOK : IDCANCEL;
        });
        EXPECT_EQ(dlg.DoModal(), c.cierra ? IDOK : IDCANCEL);
        EXPECT_TRUE(r.allAnswersUsed());
        if (c.mensaje) {
            EXPECT_EQ(r.messageTexts(), QStringList{c.mensaje});
        } else {
            EXPECT_TRUE(r.messages().empty());
        }
        if (c.cierra) {
            EXPECT_EQ(dlg.m_strContrasena, c.primera);
        }
    }
}

TEST_F(Contrasenas, LasCajasOcultanLoEscrito) {
    CProtegerDlg proteger;
    CConfirmarContrasenaDlg confirmar;
    CDesprotegerDlg desproteger;
    for (QDialog* d : std::initializer_list<QDialog*>{&proteger, &confirmar, &desproteger})
        EXPECT_EQ(d->findChild<QLineEdit*>("1009")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(proteger.windowTitle(), "Proteger documento");
    EXPECT_EQ(confirmar.windowTitle(), "Confirmar contraseña");
    EXPECT_EQ(desproteger.windowTitle(), "Desproteger documento");
}

TEST_F(Contrasenas, DesprotegerDevuelveLoEscritoTalCual) {
    CDesprotegerDlg dlg;
    responder.answerDialog([](QDialog& d) { return EscribirYAceptar(d, " Clave "); });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strContrasena, " Clave ");
}

}  // namespace
