// Strings of the field insertion and of its dialogs.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenasCampos[] = {
    {160, "Insertar Campo"},
    {161,
     "No se pudo contactar la base de datos QNVars.\n\nPor favor elija la opción "
     "\"Herramientas/Opciones\" y cerciórese que este correcta la hilera de conexión. Si desea "
     "elaborar plantillas que puedan trabajar sin la base de datos QNVars elija la opción "
     "\"Trabajar fuera de línea\""},
    {218, "Debe introducir el texto de la opción."},
    {219, "La opción debe tener menos de 100 caracteres\rActualmente tiene %d"},
    {222,
     "No se puede insertar un campo en la posición indicada ya que hay texto protegido.\n\n"
     "¿Desea desproteger el texto?"},
    {ID_INSERTAR_CAMPO, "Inserta un campo en la plantilla"},
};

}  // namespace

void RegistrarCadenasCampos() {
    framework::AddStringTable(kCadenasCampos);
}
