// The real modal loop, as the program runs it with no responder installed.

#include "framework/interaction.h"

#include "framework/app.h"
#include "framework/frame.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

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

// Records the owner each interaction was given.
class Duenos : public framework::Responder {
public:
    int messageBox(const framework::MessageBoxRequest& request) override {
        m_duenos.push_back(request.owner);
        return framework::IDOK;
    }
    int modalDialog(QDialog& dialogo) override {
        QWindow* dueno =
            dialogo.windowHandle() ? dialogo.windowHandle()->transientParent() : nullptr;
        m_duenos.push_back(dialogo.parentWidget() ? dialogo.parentWidget() : ventanaDe(dueno));
        return framework::IDOK;
    }
    std::vector<QWidget*> m_duenos;

private:
    static QWidget* ventanaDe(QWindow* ventana) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (ventana && w->windowHandle() == ventana) return w;
        return nullptr;
    }
};

// A dialog or message box made without a parent belongs to the window it opens over, the main
// window when none is active, so that it opens centred on it rather than on the screen; one with
// a parent of its own keeps it, and with no window shown there is none to own it.
TEST(Interaccion, SinPadreLaPoseeLaVentanaSobreLaQueSeAbre) {
    Duenos duenos;
    framework::Responder* previo = InteractionService::setResponder(&duenos);
    framework::CWinApp app("Prueba");
    auto* marco = new framework::CFrameWnd;
    app.m_pMainWnd = marco;
    QWidget otra;
    const struct {
        const char* caso;
        bool bMarcoVisible;
        QWidget* activa;
        QWidget* padre;
        QWidget* esperado;
    } kCasos[] = {
        {"el marco activo", true, marco, nullptr, marco},
        {"ninguna activa: el marco", true, nullptr, nullptr, marco},
        {"otra ventana activa", true, &otra, nullptr, &otra},
        {"con padre propio", true, marco, &otra, &otra},
        {"marco oculto", false, nullptr, nullptr, nullptr},
    };
    for (const auto& c : kCasos) {
        marco->setVisible(c.bMarcoVisible);
        otra.setVisible(c.activa == &otra || c.padre == &otra);
        QApplication::setActiveWindow(c.activa);
        QDialog dialogo(c.padre);
        duenos.m_duenos.clear();
        InteractionService::runModal(dialogo);
        framework::MessageBox(c.padre, QStringLiteral("Listo"), QStringLiteral("Prueba"));
        EXPECT_EQ(duenos.m_duenos, (std::vector<QWidget*>{c.esperado, c.esperado})) << c.caso;
    }
    InteractionService::setResponder(previo);
}

}  // namespace
