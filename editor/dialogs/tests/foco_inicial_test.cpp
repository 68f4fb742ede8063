// Each dialog opens with the focus in the first box the user fills, as Tab goes through them.

#include "dialogs/CondicionalDlg.h"
#include "dialogs/DialogosEdicion.h"
#include "dialogs/OpcionesDlg.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

namespace {

struct Caso {
    const char* dialogo;
    std::function<std::unique_ptr<framework::CDialog>()> crear;
    std::function<QWidget*(framework::CDialog&)> primero;
};

template <class D>
D& Como(framework::CDialog& d) {
    return dynamic_cast<D&>(d);
}

TEST(FocoInicial, CadaDialogoAbreEnSuPrimeraCaja) {
    RegistrarRecursos();
    testsupport::TempEnvironment entorno;
    const Caso casos[] = {
        {"Sección Condicional", [] { return std::make_unique<CCondicionalDlg>(); },
         [](framework::CDialog& d) -> QWidget* { return Como<CCondicionalDlg>(d).m_edPregunta; }},
        {"Opciones", [] { return std::make_unique<COpcionesDlg>(); },
         [](framework::CDialog& d) -> QWidget* { return Como<COpcionesDlg>(d).m_edDirDocs; }},
        {"Insertar Tabla",
         [] {
             auto d = std::make_unique<CInsertarTablaDlg>();
             d->m_nColumnas = 5;
             d->m_nFilas = 2;
             return d;
         },
         [](framework::CDialog& d) -> QWidget* { return Como<CInsertarTablaDlg>(d).m_edColumnas; }},
    };
    for (const Caso& c : casos) {
        testsupport::ScriptedResponder respuestas;
        QWidget* foco = nullptr;
        respuestas.answerDialog([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            foco = QApplication::focusWidget();
            return framework::IDCANCEL;
        });
        const std::unique_ptr<framework::CDialog> d = c.crear();
        d->DoModal();
        EXPECT_EQ(foco, c.primero(*d))
            << c.dialogo << ": " << (foco ? foco->metaObject()->className() : "nada");
        // A number the dialog proposes is typed over, not added to.
        if (auto* edit = qobject_cast<QLineEdit*>(foco)) {
            EXPECT_EQ(edit->selectedText(), edit->text()) << c.dialogo;
        }
    }
}

}  // namespace
