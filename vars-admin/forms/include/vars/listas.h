#pragma once
// The lists that the variables list form, the picker and the print dialog share: the group filter,
// "TODOS LOS GRUPOS" and the groups by name, and the variables of the group chosen there. Each fill
// closes the record set it opened, also when it fails, and lets the failure go on to its caller.

#include "forms/controls.h"

#include <functional>

// The item data of the filter's first entry, which lists every variable.
constexpr long kTodosLosGrupos = -1;

// Hands each group's trimmed name with its key to `agregar`, in the order of the names.
void LeerGruposPorNombre(const std::function<void(const QString&, long)>& agregar);
// The same into a group filter.
void AgregarGruposAlFiltro(forms::ComboBox& cbGrupos);

// Empties the list and adds the variables of the filter's chosen group (all of them when the
// item data is negative, sorted by name when `bOrdenarTodas`), each trimmed name with its key;
// selects `nPreferida` when it is listed.
void LlenarVariables(forms::ListBox& lbVariables, const forms::ComboBox& cbGrupos,
                     bool bOrdenarTodas, long nPreferida);
