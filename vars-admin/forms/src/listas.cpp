#include "vars/listas.h"

#include "vars/modGeneral.h"

#include "data/devars.h"
#include "oleaut/convert.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Nombre(const ado::Recordset& rs) {
    return Trim(oleaut::toBstr(rs.Fields(QStringLiteral("var_nombre")).Value()));
}

}  // namespace

void LeerGruposPorNombre(const std::function<void(const QString&, long)>& agregar) {
    ado::Recordset rs;
    try {
        rs = deVars().Open(QStringLiteral("VAR_GRUPO"));
        rs.SetSort(QStringLiteral("var_nombre"));
        for (; !rs.adoEOF(); rs.MoveNext())
            agregar(Nombre(rs), oleaut::toI4(rs.Fields(QStringLiteral("var_grupo")).Value()));
        rs.Close();
    } catch (...) {
        CerrarSiAbierto(rs);
        throw;
    }
}

void AgregarGruposAlFiltro(forms::ComboBox& cbGrupos) {
    LeerGruposPorNombre(
        [&cbGrupos](const QString& nombre, long nGrupo) { cbGrupos.AddItem(nombre, nGrupo); });
}

void LlenarVariables(forms::ListBox& lbVariables, const forms::ComboBox& cbGrupos,
                     bool bOrdenarTodas, long nPreferida) {
    ado::Recordset rs;
    try {
        const long nGrupo = cbGrupos.ItemData(cbGrupos.ListIndex());
        if (nGrupo >= 0) {
            rs = deVars().Open(QStringLiteral("VarsXGrupo"),
                               {oleaut::Variant(std::int32_t(nGrupo))});
        } else {
            rs = deVars().Open(QStringLiteral("VAR_VARIABLE"));
            if (bOrdenarTodas) rs.SetSort(QStringLiteral("var_nombre"));
        }
        lbVariables.Clear();
        for (; !rs.adoEOF(); rs.MoveNext()) {
            const long nClave = oleaut::toI4(rs.Fields(QStringLiteral("var_variable")).Value());
            const int i = lbVariables.AddItem(Nombre(rs), nClave);
            if (nClave == nPreferida) lbVariables.SetListIndex(i);
        }
        rs.Close();
    } catch (...) {
        CerrarSiAbierto(rs);
        throw;
    }
}

bool CargarListaVariables(forms::ListBox& lbVariables, const forms::ComboBox& cbGrupos,
                          bool bOrdenarTodas, long nPreferida) {
    try {
        LlenarVariables(lbVariables, cbGrupos, bOrdenarTodas, nPreferida);
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo Cargar Variables"));
    }
    if (lbVariables.ListIndex() < 0 && lbVariables.ListCount() > 0) lbVariables.SetListIndex(0);
    return lbVariables.ListIndex() >= 0;
}

QVBoxLayout* ColumnaDeBotones(std::initializer_list<QPushButton*> botones, QPushButton* cerrar) {
    auto* columna = new QVBoxLayout;
    for (QPushButton* b : botones) {
        b->setAutoDefault(false);
        columna->addWidget(b);
    }
    columna->addStretch();
    columna->addWidget(cerrar);
    return columna;
}
