#include "dialogs/dato_solicitado_dlg.h"
#include "dialogs/dato_solicitado_mult_dlg.h"
#include "dialogs/mascara_entrada.h"

#include "testsupport/controles_prueba.h"
#include "testsupport/responder.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using prueba::Boton;

namespace {

// The answer field of the multi-line prompt: the one that is not read-only.
QPlainTextEdit* Respuesta(QDialog& d) {
    for (auto* e : d.findChildren<QPlainTextEdit*>())
        if (!e->isReadOnly()) return e;
    return nullptr;
}

struct Prompt {
    QString mascara;
    QString inicial;
    QString tecleado;  // typed into the line as the user would; null: nothing typed
    bool aceptar;
    QString esperado;
    QString leyenda;
};

}  // namespace

TEST(MascaraEntrada, DeLaMascaraGuardadaALaDeLaLinea) {
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"###-####", "999-9999"},
        {"99/99/9999", "00/00/0000"},
        {"(###) ???", "(999) AAA"},
        {">&&&&", ">XXXX"},
        {"Aa C", "Nn x"},
        {"\\#0", "\\#\\0"},  // an escaped "#" and a zero: both literals
        {"N;X", "\\N\\;\\X"},
    };
    for (const auto& [guardada, linea] : casos)
        EXPECT_EQ(dialogos::MascaraLineaEdicion(guardada), QString(linea)) << guardada;
}

TEST(DatoSolicitado, UnaLinea) {
    const Prompt casos[] = {
        {"", "", "texto libre", true, "texto libre", "sin máscara: texto libre"},
        {"###-####   ", "", "5551234", true, "555-1234", "máscara con blancos finales"},
        {"###-####", "", "55a51234", true, "555-1234", "la máscara no deja pasar letras"},
        {"", "anterior", QString(), true, "anterior", "la respuesta inicial se ofrece"},
        {"", "anterior", "", true, "", "respuesta vacía"},
        {"", "anterior", "otra", false, "anterior", "cancelar no cambia el dato"},
    };
    for (const auto& c : casos) {
        testsupport::ScriptedResponder responder;
        CDatoSolicitadoDlg dlg;
        dlg.m_strPregunta = "¿Teléfono?";
        dlg.m_strMascara = c.mascara;
        dlg.m_strDato = c.inicial;
        responder.answerDialog([&](QDialog& d) {
            auto* linea = d.findChild<QLineEdit*>();
            if (!c.tecleado.isNull()) {
                linea->selectAll();
                linea->del();
                linea->home(false);
                linea->insert(c.tecleado);
            }
            Boton(d, c.aceptar ? "Aceptar" : "Cancelar")->click();
            return d.result();
        });
        EXPECT_EQ(dlg.DoModal(), c.aceptar ? framework::IDOK : framework::IDCANCEL)
            << c.leyenda.toStdString();
        EXPECT_EQ(dlg.m_strDato, c.esperado) << c.leyenda.toStdString();
        EXPECT_EQ(dlg.m_strMascara, c.mascara.trimmed()) << c.leyenda.toStdString();
    }
}

TEST(DatoSolicitado, VariasLineasConRetornoDeCarro) {
    testsupport::ScriptedResponder responder;
    CDatoSolicitadoMultDlg dlg;
    dlg.m_strPregunta = "Dirección";
    dlg.m_strDato = "línea 1\r\nlínea 2";
    responder.answerDialog([](QDialog& d) {
        EXPECT_EQ(Respuesta(d)->toPlainText(), "línea 1\nlínea 2");
        Respuesta(d)->appendPlainText("línea 3");
        Boton(d, "Aceptar")->click();
        return d.result();
    });
    EXPECT_EQ(dlg.DoModal(), framework::IDOK);
    EXPECT_EQ(dlg.m_strDato, "línea 1\r\nlínea 2\r\nlínea 3");
}

TEST(DatoSolicitado, VariasLineasNoPasaDelLimite) {
    testsupport::ScriptedResponder responder;
    CDatoSolicitadoMultDlg dlg;
    responder.answerDialog([](QDialog& d) {
        auto* respuesta = Respuesta(d);
        respuesta->insertPlainText(QString(CDatoSolicitadoMultDlg::kLargoMaximo - 2, u'x'));
        respuesta->insertPlainText("\nyyyy");  // the break counts two
        Boton(d, "Aceptar")->click();
        return d.result();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_strDato.size(), CDatoSolicitadoMultDlg::kLargoMaximo);
    EXPECT_TRUE(dlg.m_strDato.endsWith("x\r\n"));
}

TEST(DatoSolicitado, VariasLineasCrecePeroNoEncoge) {
    testsupport::ScriptedResponder responder;
    CDatoSolicitadoMultDlg dlg;
    responder.answerDialog([](QDialog& d) {
        const QSize inicial = d.size();
        EXPECT_EQ(d.minimumSize(), inicial);
        prueba::Redimensionar(d, inicial + QSize(300, 200));
        auto* respuesta = Respuesta(d);
        using dialogos::PixelesX;
        using dialogos::PixelesY;
        EXPECT_EQ(respuesta->width(), std::max(d.width() - PixelesX(15), PixelesX(240)));
        EXPECT_EQ(respuesta->height(), std::max(d.height() - PixelesY(120), PixelesY(25)));
        EXPECT_EQ(Boton(d, "Cancelar")->y(), respuesta->geometry().bottom() + 1 + 5);
        return int(framework::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), framework::IDCANCEL);
}
