// The real modal loop, as the program runs it with no responder installed.

#include "framework/interaction.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

using framework::InteractionService;

// Closing a modal window must leave the keyboard with the window that opened it: the window
// system gives it to nobody, and the accelerators of the window below would stop working.
TEST(Interaccion, AlCerrarseElDialogoVuelveLaActivacionALaVentanaQueLoAbrio) {
    framework::Responder* previo = InteractionService::setResponder(nullptr);
    QWidget ventana;
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &ventana);
    for (const bool bMensaje : {false, true}) {
        QDialog dialogo(&ventana);
        QTimer::singleShot(0, [bMensaje, &dialogo] {
            QWidget* activo = QApplication::activeModalWidget();
            ASSERT_NE(activo, nullptr);
            if (bMensaje)
                static_cast<QMessageBox*>(activo)->accept();
            else
                dialogo.accept();
        });
        if (bMensaje)
            framework::AfxMessageBox(QStringLiteral("Listo"));
        else
            EXPECT_EQ(InteractionService::runModal(dialogo), QDialog::Accepted);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &ventana) << bMensaje;
    }
    InteractionService::setResponder(previo);
}

}  // namespace
