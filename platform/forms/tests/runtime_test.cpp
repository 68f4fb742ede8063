#include "forms/runtime.h"

#include "testsupport/responder.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(Runtime, BoxesWithoutCaptionCarryTheApplicationTitle) {
    forms::App::SetTitle(QStringLiteral("Administrador"));
    testsupport::ScriptedResponder responder;
    responder.answerMessage(forms::vbNo);
    responder.answerMessage(forms::vbOK);
    EXPECT_EQ(forms::MsgBox(QStringLiteral("¿Sí?"), forms::vbYesNo | forms::vbQuestion),
              forms::vbNo);
    forms::MsgBox(QStringLiteral("Hecho"), forms::vbOKOnly, QStringLiteral("Propio"));
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messages()[0].caption, QStringLiteral("Administrador"));
    EXPECT_EQ(responder.messages()[0].type, forms::vbYesNo | forms::vbQuestion);
    EXPECT_EQ(responder.messages()[1].caption, QStringLiteral("Propio"));
}

TEST(Runtime, InputBoxGivesTheAnswerOrEmptyWhenCancelled) {
    testsupport::ScriptedResponder responder;
    QString titulo;
    responder.answerDialog([&](QDialog& d) {
        auto& box = dynamic_cast<forms::InputBoxDialog&>(d);
        titulo = box.windowTitle();
        EXPECT_EQ(box.Text(), QStringLiteral("previo"));
        box.SetText(QStringLiteral("respuesta"));
        return framework::IDOK;
    });
    responder.answerDialog([](QDialog& d) {
        dynamic_cast<forms::InputBoxDialog&>(d).SetText(QStringLiteral("perdida"));
        return framework::IDCANCEL;
    });
    EXPECT_EQ(forms::InputBox(QStringLiteral("¿Valor?"), QStringLiteral("Variables"),
                              QStringLiteral("previo")),
              QStringLiteral("respuesta"));
    EXPECT_EQ(titulo, QStringLiteral("Variables"));
    EXPECT_EQ(forms::InputBox(QStringLiteral("¿Valor?")), QString());
}

TEST(Runtime, SendKeysReachesTheControlGivenTheFocus) {
    QWidget ventana;
    auto* texto = new QPlainTextEdit(&ventana);
    texto->setPlainText(QStringLiteral("a b"));
    QTextCursor c = texto->textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);  // the blank is selected
    texto->setTextCursor(c);
    QApplication::clipboard()->setText(QStringLiteral("%X%"));
    forms::SetFocus(texto);
    forms::SendKeys(QStringLiteral("^v"));
    forms::SendKeys(QStringLiteral("{END}+z{{}"));
    EXPECT_EQ(texto->toPlainText(), QStringLiteral("a%X%bZ{"));
}

}  // namespace
