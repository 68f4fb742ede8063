#pragma once
// The editor's members by their fixed dispatch identifiers, looked up in the shared table when
// this program is compiled: a name that is not in the table does not build.

#include "automation/editor.h"

#include <string_view>

consteval oleaut::DISPID Id(std::string_view strNombre) {
    const int i = com::indexOf(automation::kMiembrosDocumento, strNombre);
    if (i < 0) throw "el miembro no está en la tabla del editor";
    return automation::kMiembrosDocumento[i].id;
}
