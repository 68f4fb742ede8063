// The editor's membership lists: every group in exactly one of the two, the selection staying
// in place as entries move, and what a save then stores.

#include "vars/frmVariable.h"

#include "vars_fixture.h"

#include <QPushButton>

namespace {

using varstest::Entradas;
using varstest::Mostrar;

class Membresias : public varstest::BaseVars {
protected:
    // Opens the editor on `nVariable`, lets `actuar` move groups, then saves when asked to.
    void Editar(long nVariable, const std::function<void(frmVariable&)>& actuar,
                bool bGuardar = false) {
        frmVariable f;
        f.m_nVariable = nVariable;
        Mostrar<frmVariable>(responder, f, [&](frmVariable& g) {
            actuar(g);
            // Every group sits in exactly one list.
            QStringList todos = Entradas(*g.lbGruposSel) + Entradas(*g.lbGruposDisp);
            todos.sort();
            EXPECT_EQ(todos, m_todos);
            if (bGuardar) g.txtNombre->SetText(QStringLiteral("v"));
            (bGuardar ? g.cmdAceptar : g.cmdCancelar)->click();
        });
    }
    void Grupos(const QStringList& nombres) {
        long n = 1;
        for (const QString& nombre : nombres) Grupo(n++, nombre);
        m_todos = nombres;
        m_todos.sort();
    }
    QStringList m_todos;
};

TEST_P(Membresias, SinGruposAmbasListasVaciasYBotonesApagados) {
    Editar(-1, [](frmVariable& f) {
        EXPECT_EQ(f.lbGruposDisp->ListCount(), 0);
        EXPECT_FALSE(f.cmdAgregar->isEnabled());
        EXPECT_FALSE(f.cmdQuitar->isEnabled());
    });
}

TEST_P(Membresias, MoverDejaLaSeleccionEnSuLugar) {
    Grupos({"Delta", "alfa", "Charlie", "Bravo"});
    Editar(-1, [](frmVariable& f) {
        // A new variable: every group available, sorted, the first selected.
        EXPECT_EQ(Entradas(*f.lbGruposDisp), (QStringList{"alfa", "Bravo", "Charlie", "Delta"}));
        EXPECT_EQ(f.lbGruposDisp->ListIndex(), 0);
        EXPECT_TRUE(f.cmdAgregar->isEnabled());
        EXPECT_FALSE(f.cmdQuitar->isEnabled());

        f.lbGruposDisp->SetListIndex(1);  // from the middle: the next one moves up into place
        f.cmdAgregar->click();
        EXPECT_EQ(f.lbGruposDisp->List(f.lbGruposDisp->ListIndex()), QStringLiteral("Charlie"));
        EXPECT_EQ(f.lbGruposSel->List(f.lbGruposSel->ListIndex()), QStringLiteral("Bravo"));
        EXPECT_TRUE(f.cmdQuitar->isEnabled());

        f.lbGruposDisp->SetListIndex(2);  // the bottom one: the new bottom is selected
        emit f.lbGruposDisp->DblClick();
        EXPECT_EQ(f.lbGruposDisp->ListIndex(), 1);
        EXPECT_EQ(Entradas(*f.lbGruposSel), (QStringList{"Bravo", "Delta"}));

        while (f.lbGruposDisp->ListCount() > 0) f.cmdAgregar->click();
        EXPECT_FALSE(f.cmdAgregar->isEnabled());
        EXPECT_EQ(f.lbGruposSel->ListCount(), 4);
        f.cmdQuitar->click();
        EXPECT_TRUE(f.cmdAgregar->isEnabled());
    });
}

TEST_P(Membresias, GuardarEscribeLaListaIzquierdaYOlvidaGruposBorrados) {
    Grupos({"Uno", "Dos", "Tres"});
    Variable(1, QStringLiteral("v"));
    Miembro(3, 1);
    Miembro(9, 1);  // a group deleted meanwhile
    Miembro(1, 1);
    Editar(
        1,
        [](frmVariable& f) {
            EXPECT_EQ(Entradas(*f.lbGruposSel), (QStringList{"Tres", "Uno"}));
            EXPECT_EQ(Entradas(*f.lbGruposDisp), QStringList{"Dos"});
        },
        true);
    EXPECT_EQ(BaseVars::Grupos(1), (std::vector<long>{3, 1}));
    Editar(
        1, [](frmVariable&) {}, true);
    EXPECT_EQ(BaseVars::Grupos(1), (std::vector<long>{3, 1}));
}

TEST_P(Membresias, ClaveDeGrupoFueraDeDieciseisBitsFallaLaCarga) {
    Grupo(40000, QStringLiteral("Grande"));
    responder.answerMessage(forms::vbYes);
    responder.answerMessage(forms::vbOK);
    frmVariable f;
    Mostrar<frmVariable>(responder, f, [](frmVariable& g) {
        EXPECT_EQ(g.lbGruposDisp->ListCount(), 0);
        g.cmdCancelar->click();
    });
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("No se pudo cargar grupos\r¿Desea ver más información?"));
    EXPECT_TRUE(responder.messages()[1].text.startsWith(QStringLiteral("-2147352566:")))
        << responder.messages()[1].text.toStdString();
}

QN_ON_EACH_SERVER(Membresias);

}  // namespace
