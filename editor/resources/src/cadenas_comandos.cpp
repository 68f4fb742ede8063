// Strings of the view's editing, table and formatting commands and of their dialogs.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenasComandos[] = {
    {201, "No se detectó el programa Drimola. Por favor ejecútelo e intente nuevamente."},
    {215, "Debe elegir al menos un tipo de delimitador."},
    {217,
     "La tabla resultante excede el número máximo permitido de %d columnas.\nSe detectaron %d "
     "columnas."},
    {220,
     "No se pudo cambiar a mayúsculas o minúsculas el texto seleccionado.\nEl texto seleccionado "
     "permanece sin cambios."},
    {224, "No se pudo pegar imagen."},
    // The paper sizes of the page set-up.
    {500, "Carta - 8,5x11 pulg."},
    {501, "Legal - 8,5x14 pulg."},
    {503, "Ejecutivo, 7,25 x 10,5 pulg."},
    {505, "A4 (210 x 297 mm)"},
    {506, "A5 (148 x 210 mm)"},
    {508, "B5 (182 x 257 mm)"},
};

}  // namespace

void RegistrarCadenasComandos() {
    framework::AddStringTable(kCadenasComandos);
}
