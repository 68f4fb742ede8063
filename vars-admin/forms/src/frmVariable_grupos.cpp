// The variable editor's "Grupos" tab: every group sits in exactly one of its two lists, the
// variable's groups on the left and the others on the right; only a save stores the left one.

#include "vars/frmVariable.h"

#include "vars/modGeneral.h"

#include "data/devars.h"
#include "oleaut/convert.h"

#include <QPushButton>

void frmVariable::CargarGrupos() {
    ado::Recordset rsGrupos;
    ado::Recordset rsMiembros;
    try {
        rsGrupos = deVars().Open(QStringLiteral("VAR_GRUPO"));
        // Group keys are 16-bit here: a larger one fails the fill.
        for (; !rsGrupos.adoEOF(); rsGrupos.MoveNext())
            lbGruposDisp->AddItem(
                oleaut::toBstr(rsGrupos.Fields(QStringLiteral("var_nombre")).Value()),
                oleaut::toI2(rsGrupos.Fields(QStringLiteral("var_grupo")).Value()));
        if (lbGruposDisp->ListCount() > 0) lbGruposDisp->SetListIndex(0);
        rsGrupos.Close();

        rsMiembros = deVars().Open(QStringLiteral("VAR_VARIABLES_X_GRUPO"));
        rsMiembros.SetFilter(QStringLiteral("var_variable = %1").arg(m_nVariable));
        for (; !rsMiembros.adoEOF(); rsMiembros.MoveNext())
            AgregarGrupo(oleaut::toI2(rsMiembros.Fields(QStringLiteral("var_grupo")).Value()));
        rsMiembros.Close();
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo cargar grupos"));
        CerrarSiAbierto(rsGrupos);
        CerrarSiAbierto(rsMiembros);
    }
    HabilitarBotonesGrupos();
}

void frmVariable::AgregarGrupo(long nGrupo) {
    MoverGrupo(*lbGruposDisp, *lbGruposSel, nGrupo);
}

void frmVariable::QuitarGrupo(long nGrupo) {
    MoverGrupo(*lbGruposSel, *lbGruposDisp, nGrupo);
}

// A key that the source list does not hold moves nothing: a membership that names a deleted
// group is thereby dropped at the next save.
void frmVariable::MoverGrupo(forms::ListBox& origen, forms::ListBox& destino, long nGrupo) {
    int i = 0;
    while (i < origen.ListCount() && origen.ItemData(i) != nGrupo) ++i;
    if (i == origen.ListCount()) return;
    origen.SetListIndex(i);
    destino.AddItem(origen.List(i), nGrupo);
    origen.RemoveItem(i);
    if (origen.ListCount() > 0) origen.SetListIndex(std::min(i, origen.ListCount() - 1));
    if (destino.ListIndex() < 0) destino.SetListIndex(0);
    HabilitarBotonesGrupos();
}

void frmVariable::HabilitarBotonesGrupos() {
    cmdAgregar->setEnabled(lbGruposDisp->ListCount() > 0);
    cmdQuitar->setEnabled(lbGruposSel->ListCount() > 0);
}
