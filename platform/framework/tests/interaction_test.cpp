// The real modal loop, as the program runs it with no responder installed.

#include "framework/interaction.h"

#include "framework/app.h"
#include "framework/frame.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

using framework::InteractionService;

void CerrarEnCuantoSeAbra(QDialog* dialogo) {
    QTimer::singleShot(0, [dialogo] {
        auto* activo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(activo, nullptr);
        (dialogo ? dialogo : activo)->accept();
    });
}

// Closing a modal window must leave the keyboard with the window below: the window system gives
// it to nobody, and that window's accelerators would stop working. A dialog opened just after
// another one closed (no window active yet) gives it back to the main window.
TEST(Interaccion, AlCerrarseElDialogoVuelveLaActivacionALaVentanaDeDebajo) {
    framework::Responder* previo = InteractionService::setResponder(nullptr);
    framework::CWinApp app("Prueba");
    auto* marco = new framework::CFrameWnd;
    app.m_pMainWnd = marco;
    marco->show();
    for (const bool bTrasOtro : {false, true}) {
        QApplication::setActiveWindow(marco);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), marco);
        QWidget anterior;
        if (bTrasOtro) {
            anterior.show();
            QApplication::setActiveWindow(&anterior);
            anterior.hide();
        }
        for (const bool bMensaje : {false, true}) {
            QDialog dialogo;
            CerrarEnCuantoSeAbra(bMensaje ? nullptr : &dialogo);
            if (bMensaje)
                framework::AfxMessageBox(QStringLiteral("Listo"));
            else
                EXPECT_EQ(InteractionService::runModal(dialogo), QDialog::Accepted);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), marco) << bTrasOtro << bMensaje;
        }
    }
    InteractionService::setResponder(previo);
}

}  // namespace
