#include "dialogs/posicion_dialogo.h"

#include "app/ajustes.h"
#include "dialogs/dato_solicitado_dlg.h"
#include "dialogs/escoger_opciones_dlg.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>

using dialogos::PosicionRestaurada;

TEST(PosicionDialogo, LimitesDelAreaDeTrabajo) {
    const QSize ventana(300, 200);
    const QRect area(0, 0, 1024, 738);  // the screen less a task bar
    struct Caso {
        std::optional<int> x, y;
        QPoint esperado;
    };
    const Caso casos[] = {
        {std::nullopt, std::nullopt, {724, 538}},  // never moved: flush bottom-right
        {10000, 10000, {724, 538}},                // stored on a larger screen
        {-50, -50, {-50, -50}},                    // no lower limit
        {100, 900, {100, 538}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PosicionRestaurada(ventana, area, c.x, c.y), c.esperado)
            << c.x.value_or(-1) << "," << c.y.value_or(-1);
}

// One position for all the dialogs: a choice dialog moved and cancelled puts the next prompt
// where it was left.
TEST(PosicionDialogo, LaCompartenTodosLosDialogos) {
    testsupport::ScriptedResponder responder;
    const QStringList opciones{"a"};
    {
        CEscogerOpcionesDlg dlg;
        dlg.m_pOpciones = &opciones;
        responder.answerDialog([](QDialog& d) {
            d.move(37, 41);
            d.reject();
            return d.result();
        });
        EXPECT_EQ(dlg.DoModal(), framework::IDCANCEL);
    }
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionDialogos, "Posición X", 0), 37);
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionDialogos, "Posición Y", 0), 41);
    CDatoSolicitadoDlg prompt;
    QPoint abierto;
    responder.answerDialog([&](QDialog& d) {
        abierto = d.frameGeometry().topLeft();
        return int(framework::IDCANCEL);
    });
    prompt.DoModal();
    EXPECT_EQ(abierto, QPoint(37, 41));
}
