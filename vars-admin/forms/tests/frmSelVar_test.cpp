// The variable picker, and the reference the editor inserts with what it picked.

#include "vars/frmSelVar.h"
#include "vars/frmVariable.h"

#include "vars_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

namespace {

using varstest::Entradas;
using varstest::Mostrar;

using varstest::Escogida;
void Filtrar(frmSelVar& f, const QString& grupo) {
    varstest::Escoger(*f.cbGrupos, grupo);
}

class Selector : public varstest::BaseVars {
protected:
    void Datos() {
        Grupo(1, QStringLiteral("Pagos  "));
        Grupo(2, QStringLiteral("Actas"));
        Grupo(3, QStringLiteral("Vacío"));
        Variable(1, QStringLiteral("monto "));
        Variable(2, QStringLiteral("cliente"));
        Variable(3, QStringLiteral("acta"));
        Miembro(1, 1);
        Miembro(1, 2);
        Miembro(2, 3);
        Miembro(2, 2);
    }
};

TEST_P(Selector, SeAcotaPorGrupoYConservaLaEscogidaCuandoPertenece) {
    Datos();
    frmSelVar f;
    Mostrar<frmSelVar>(responder, f, [](frmSelVar& s) {
        EXPECT_EQ(s.cbGrupos->List(0), QStringLiteral("TODOS LOS GRUPOS"));
        EXPECT_EQ(s.cbGrupos->ItemData(0), -1);
        EXPECT_EQ(s.cbGrupos->List(1), QStringLiteral("Actas"));  // by name, trimmed
        EXPECT_EQ(s.cbGrupos->List(2), QStringLiteral("Pagos"));
        EXPECT_EQ(Entradas(*s.lbVariables).size(), 3);
        EXPECT_EQ(s.lbVariables->ListIndex(), 0);

        s.lbVariables->SetListIndex(Entradas(*s.lbVariables).indexOf(QStringLiteral("cliente")));
        Filtrar(s, QStringLiteral("Pagos"));
        EXPECT_EQ(Entradas(*s.lbVariables), (QStringList{"cliente", "monto"}));
        EXPECT_EQ(Escogida(*s.lbVariables), QStringLiteral("cliente"));
        s.lbVariables->SetListIndex(1);
        Filtrar(s, QStringLiteral("Actas"));  // "monto" is not there: the first is chosen
        EXPECT_EQ(Escogida(*s.lbVariables), QStringLiteral("acta"));
        Filtrar(s, QStringLiteral("Vacío"));
        EXPECT_EQ(s.lbVariables->ListCount(), 0);
        EXPECT_FALSE(s.cmdAceptar->isEnabled());
        Filtrar(s, QStringLiteral("TODOS LOS GRUPOS"));
        s.lbVariables->SetListIndex(Entradas(*s.lbVariables).indexOf(QStringLiteral("monto")));
        s.cmdAceptar->click();
    });
    EXPECT_FALSE(f.m_bCancelo);
    EXPECT_EQ(f.m_nVariable, 1);
    EXPECT_EQ(f.m_strVariable, QStringLiteral("monto"));
}

TEST_P(Selector, SinVariablesNadaSePuedeAceptar) {
    frmSelVar f;
    Mostrar<frmSelVar>(responder, f, [](frmSelVar& s) {
        EXPECT_EQ(s.lbVariables->ListCount(), 0);
        EXPECT_FALSE(s.cmdAceptar->isEnabled());
        s.cmdCancelar->click();
    });
    EXPECT_TRUE(f.m_bCancelo);
}

TEST_P(Selector, ElEditorInsertaLaReferenciaSegunElTipo) {
    Datos();
    struct Caso {
        int nTipo;
        const char* referencia;
    };
    const Caso kCasos[] = {{1, "%cliente%"}, {6, "QnEditor.Variable(\"cliente\")"}};
    for (const Caso& c : kCasos) {
        frmVariable f;
        Mostrar<frmVariable>(responder, f, [&](frmVariable& e) {
            e.optTipo->SetValue(c.nTipo - 1);
            e.txtDato1->SetText(QStringLiteral("antes XX despues"));
            QTextCursor cursor = e.txtDato1->textCursor();
            cursor.setPosition(6);
            cursor.setPosition(8, QTextCursor::KeepAnchor);
            e.txtDato1->setTextCursor(cursor);
            responder.answerDialog([](QDialog& d) {
                auto& s = dynamic_cast<frmSelVar&>(d);
                s.lbVariables->SetListIndex(
                    Entradas(*s.lbVariables).indexOf(QStringLiteral("cliente")));
                emit s.lbVariables->DblClick();
                return framework::IDOK;
            });
            e.cmdInsertar->click();
            e.cmdCancelar->click();
        });
        const QString referencia = QString::fromUtf8(c.referencia);
        EXPECT_EQ(f.txtDato1->Text(),
                  QStringLiteral("antes ") + referencia + QStringLiteral(" despues"));
        EXPECT_EQ(QApplication::clipboard()->text(), referencia);
    }

    // A cancelled picker inserts nothing and leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("mío"));
    frmVariable f;
    Mostrar<frmVariable>(responder, f, [&](frmVariable& e) {
        e.txtDato1->SetText(QStringLiteral("texto"));
        responder.answerDialog([](QDialog& d) {
            dynamic_cast<frmSelVar&>(d).cmdCancelar->click();
            return framework::IDCANCEL;
        });
        e.cmdInsertar->click();
        e.cmdCancelar->click();
    });
    EXPECT_EQ(f.txtDato1->Text(), QStringLiteral("texto"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("mío"));
}

QN_ON_EACH_SERVER(Selector);

}  // namespace
