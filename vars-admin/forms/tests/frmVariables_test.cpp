// The variables list form: its contents by group and for all groups as variables are added,
// changed and deleted through it, the selection it keeps, and what a failed fill shows.

#include "vars/frmVariables.h"
#include "vars/frmVariable.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include <QPushButton>

namespace {

using varstest::Entradas;
using varstest::Escoger;
using varstest::Escogida;
using varstest::Mostrar;

class ListaVariables : public varstest::BaseVars {
protected:
    void SetUp() override {
        BaseVars::SetUp();
        IniciarAplicacion();
    }
    // Groups G1 and G2; zeta in both, alfa in G1, media in none.
    void Datos() {
        Grupo(2, QStringLiteral("G2"));
        Grupo(1, QStringLiteral(" G1 "));
        Variable(1, QStringLiteral("zeta"));
        Variable(2, QStringLiteral("alfa "));
        Variable(3, QStringLiteral("media"));
        Miembro(1, 1);
        Miembro(2, 1);
        Miembro(1, 2);
    }
    void Abrir(const std::function<void(frmVariables&)>& actuar) {
        frmVariables f;
        Mostrar<frmVariables>(responder, f, [&](frmVariables& l) {
            actuar(l);
            l.cmdCerrar->click();
        });
    }
    // The next variable editor saves a new variable of that name (kind 1), in no group.
    void NuevaVariable(const QString& nombre) {
        responder.answerDialog([nombre](QDialog& d) {
            auto& e = dynamic_cast<frmVariable&>(d);
            e.txtNombre->SetText(nombre);
            e.txtDato1->SetText(QStringLiteral("SELECT 1"));
            e.cmdAceptar->click();
            return framework::IDOK;
        });
    }
    static void Botones(const frmVariables& l, bool bActivos) {
        EXPECT_EQ(l.cmdModificar->isEnabled(), bActivos);
        EXPECT_EQ(l.cmdBorrar->isEnabled(), bActivos);
    }
};

TEST_P(ListaVariables, BaseVaciaSoloAgrega) {
    Abrir([&](frmVariables& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Variables"));
        ASSERT_EQ(l.cbGrupos->ListCount(), 1);
        EXPECT_EQ(l.cbGrupos->List(0), QStringLiteral("TODOS LOS GRUPOS"));
        EXPECT_EQ(l.cbGrupos->ItemData(0), -1);
        EXPECT_EQ(l.lbVariables->ListCount(), 0);
        Botones(l, false);
        EXPECT_TRUE(l.cmdCerrar->isDefault());
        emit l.lbVariables->DblClick();  // nothing to change: no editor opens

        NuevaVariable(QStringLiteral("primera"));
        l.cmdAgregar->click();
        EXPECT_EQ(Entradas(*l.lbVariables), QStringList{"primera"});
        EXPECT_EQ(l.lbVariables->ItemData(0), 1);
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("primera"));
        Botones(l, true);
    });
    EXPECT_EQ(responder.dialogClasses(), (QStringList{"frmVariables", "frmVariable"}));
}

TEST_P(ListaVariables, ElFiltroAcotaYConservaLaEscogida) {
    Datos();
    Abrir([](frmVariables& l) {
        ASSERT_EQ(l.cbGrupos->ListCount(), 3);
        EXPECT_EQ(l.cbGrupos->List(1), QStringLiteral("G1"));  // by name, trimmed, with its key
        EXPECT_EQ(l.cbGrupos->ItemData(1), 1);
        EXPECT_EQ(l.cbGrupos->ItemData(2), 2);
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "media", "zeta"}));
        EXPECT_EQ(l.lbVariables->ItemData(0), 2);
        EXPECT_EQ(l.lbVariables->ListIndex(), 0);

        Escoger(*l.lbVariables, QStringLiteral("zeta"));
        Escoger(*l.cbGrupos, QStringLiteral("G2"));
        EXPECT_EQ(Entradas(*l.lbVariables), QStringList{"zeta"});
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("zeta"));
        Escoger(*l.cbGrupos, QStringLiteral("TODOS LOS GRUPOS"));
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("zeta"));
        Escoger(*l.lbVariables, QStringLiteral("media"));
        Escoger(*l.cbGrupos, QStringLiteral("G1"));
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "zeta"}));
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("alfa"));
    });
}

TEST_P(ListaVariables, AgregarCambiarYBorrarRehacenLaLista) {
    Datos();
    Abrir([&](frmVariables& l) {
        // A new variable in no group, added while a group is chosen: not listed there.
        Escoger(*l.cbGrupos, QStringLiteral("G1"));
        NuevaVariable(QStringLiteral("beta"));
        l.cmdAgregar->click();
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "zeta"}));
        EXPECT_EQ(l.lbVariables->ListIndex(), 0);
        Escoger(*l.cbGrupos, QStringLiteral("TODOS LOS GRUPOS"));
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "beta", "media", "zeta"}));

        // Changing: the editor opens on the selected key; the renamed variable stays selected.
        Escoger(*l.lbVariables, QStringLiteral("media"));
        responder.answerDialog([](QDialog& d) {
            auto& e = dynamic_cast<frmVariable&>(d);
            EXPECT_EQ(e.m_nVariable, 3);
            e.txtNombre->SetText(QStringLiteral("ya"));
            e.cmdAceptar->click();
            return framework::IDOK;
        });
        emit l.lbVariables->DblClick();
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "beta", "ya", "zeta"}));
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("ya"));

        // A cancelled editor leaves the list and its selection.
        responder.answerDialog([](QDialog& d) {
            dynamic_cast<frmVariable&>(d).cmdCancelar->click();
            return framework::IDCANCEL;
        });
        l.cmdModificar->click();
        EXPECT_EQ(Escogida(*l.lbVariables), QStringLiteral("ya"));

        // No deletes nothing but refills with the first entry selected; Yes deletes the
        // variable with its memberships, from every group's list.
        Escoger(*l.lbVariables, QStringLiteral("zeta"));
        responder.answerMessage(forms::vbNo);
        l.cmdBorrar->click();
        EXPECT_EQ(l.lbVariables->ListCount(), 4);
        EXPECT_EQ(l.lbVariables->ListIndex(), 0);
        Escoger(*l.lbVariables, QStringLiteral("zeta"));
        responder.answerMessage(forms::vbYes);
        l.cmdBorrar->click();
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "beta", "ya"}));
        EXPECT_EQ(l.lbVariables->ListIndex(), 0);
        Escoger(*l.cbGrupos, QStringLiteral("G2"));
        EXPECT_EQ(l.lbVariables->ListCount(), 0);
        Botones(l, false);

        // A variable deleted by another station: no question, the list simply loses it.
        Escoger(*l.cbGrupos, QStringLiteral("TODOS LOS GRUPOS"));
        Escoger(*l.lbVariables, QStringLiteral("beta"));
        Sql(QStringLiteral("DELETE FROM VAR_VARIABLE WHERE var_variable = 4"));
        l.cmdBorrar->click();
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "ya"}));
    });
    ASSERT_EQ(responder.messages().size(), 2u);
    for (const auto& m : responder.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("¿Está seguro?"));
        EXPECT_EQ(m.type, forms::vbYesNo | forms::vbQuestion);
        EXPECT_EQ(m.caption, forms::App::Title());
    }
    EXPECT_TRUE(Grupos(1).empty());
    EXPECT_TRUE(Fila(1).empty());
    EXPECT_EQ(Grupos(2), std::vector<long>{1});
}

TEST_P(ListaVariables, LasFallasDeLlenadoSeInforman) {
    Datos();
    // A group without a name stops the filter; the variables are listed all the same.
    Sql(QStringLiteral("INSERT INTO VAR_GRUPO VALUES (3, NULL, '')"));
    responder.answerMessage(forms::vbOK);
    Abrir([](frmVariables& l) {
        EXPECT_LT(l.cbGrupos->ListCount(), 4);
        EXPECT_EQ(Entradas(*l.lbVariables), (QStringList{"alfa", "media", "zeta"}));
    });
    EXPECT_EQ(responder.messageTexts(), QStringList{"No se pudo cargar todos los datos"});
    EXPECT_EQ(responder.messages()[0].type, forms::vbOKOnly);

    // A variable without a name stops the list, through the shared error report.
    Sql(QStringLiteral("DELETE FROM VAR_GRUPO WHERE var_grupo = 3"));
    Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (9, NULL, 1, 0, 'x', '', '', '')"));
    // The load fills the list twice (choosing "TODOS LOS GRUPOS" fills it, then the load does).
    responder.answerMessage(forms::vbNo);
    responder.answerMessage(forms::vbNo);
    Abrir([](frmVariables&) {});
    EXPECT_EQ(
        responder.messageTexts().mid(1),
        QStringList(2, QStringLiteral("No se pudo Cargar Variables\r¿Desea ver más información?")));
}

QN_ON_EACH_SERVER(ListaVariables);

}  // namespace
