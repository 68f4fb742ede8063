#include "dialogs/PropiedadesDlg.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

TEST(Propiedades, MuestraYDevuelveLosTextos) {
    testsupport::ScriptedResponder responder;
    CPropiedadesDlg dlg;
    dlg.m_strCaption = "Propiedades de Plantilla";
    dlg.m_strTitulo = "Carta";
    dlg.m_strAutor = "Ana";
    dlg.m_strOrganizacion = "Instituto";
    dlg.m_strComentarios = "línea 1\nlínea 2";
    dlg.m_strCreado = "(desconocido)";
    dlg.m_strModificado = "(desconocido)";
    dlg.m_strUltimoAcceso = "(desconocido)";
    responder.answerDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Propiedades de Plantilla");
        EXPECT_EQ(d.findChild<QLineEdit*>("1009")->text(), "Carta");
        EXPECT_EQ(d.findChild<QPlainTextEdit*>("1022")->toPlainText(), "línea 1\nlínea 2");
        for (const char* id : {"1088", "1089", "1090"})
            EXPECT_EQ(d.findChild<QLabel*>(id)->text(), "(desconocido)") << id;
        d.findChild<QLineEdit*>("1020")->setText("Luis");
        d.findChild<QPlainTextEdit*>("1022")->setPlainText("otra");
        d.accept();
        return d.result();
    });
    ASSERT_EQ(dlg.DoModal(), framework::IDOK);
    EXPECT_EQ(dlg.m_strAutor, "Luis");
    EXPECT_EQ(dlg.m_strComentarios, "otra");
    EXPECT_EQ(dlg.m_strTitulo, "Carta");
    EXPECT_EQ(dlg.m_strOrganizacion, "Instituto");
}

TEST(Propiedades, SinCaptionQuedaElPropio) {
    testsupport::ScriptedResponder responder;
    CPropiedadesDlg dlg;
    responder.answerDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Propiedades");
        return int(framework::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), framework::IDCANCEL);
}

}  // namespace
