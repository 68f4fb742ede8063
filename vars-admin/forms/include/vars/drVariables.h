#pragma once
// The printed lists of variables: `drVariables`, every variable by name, and
// `drVariablesXGrupo`, the variables of one group by name under the group's heading. Each
// variable is one block: its name and kind, whether it takes several values, its format's name
// and pattern, its two texts and its remark.

#include "forms/report.h"

class drVariables : public forms::DataReport {
public:
    drVariables();
    // Reads the rows through `VarsYRadidars`.
    void Cargar();
};

class drVariablesXGrupo : public forms::DataReport {
public:
    drVariablesXGrupo();
    // Reads the rows of group `nGrupo` through the shaped `VarsYRadidarsxGrupo_Grouping`.
    void Cargar(short nGrupo);
};
