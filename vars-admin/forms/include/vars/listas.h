#pragma once
// The lists that the variables list form, the picker and the print dialog share: the group filter,
// "TODOS LOS GRUPOS" and the groups by name, and the variables of the group chosen there. Each fill
// closes the record set it opened, also when it fails, and lets the failure go on to its caller.

#include "forms/controls.h"

#include <functional>
#include <initializer_list>

class QPushButton;
class QVBoxLayout;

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
// The same, a failure shown with the shared error report "No se pudo Cargar Variables"; then the
// first entry is selected when none is. True when an entry is selected.
bool CargarListaVariables(forms::ListBox& lbVariables, const forms::ComboBox& cbGrupos,
                          bool bOrdenarTodas, long nPreferida);

// The buttons of a list form in a column: those given from the top, `cerrar` at its foot. They
// do not take Enter: the form's default button does.
QVBoxLayout* ColumnaDeBotones(std::initializer_list<QPushButton*> botones, QPushButton* cerrar);
