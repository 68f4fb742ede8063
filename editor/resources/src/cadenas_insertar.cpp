// Strings of the insert, hyperlink and export commands and of the hyperlink dialog.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenasInsertar[] = {
    {164, "¿Desea convertir y abrir el documento directamente en QNEditor?"},
    {190, "Mapa de bits de Windows (*.bmp)|*.bmp|"},
    {191, "Metarchivo de Windows (*.wmf)|*.wmf|"},
    {192, "Metarchivo mejorado (*.emf)|*.emf|"},
    {193, "GIF (formato de intercambio de gráficos) (*.gif)|*.gif|"},
    {194, "Radidar JPEG (*.jpg)|*.jpg|"},
    {195, "Radidar PNG (*.png)|*.png|"},
    {196,
     "Todas las "
     "imágenes(*.bmp;*.wmf;*.emf;*.gif;*.jpg;*.png)|*.bmp;*.wmf;*.emf;*.gif;*.jpg;*.png|"},
    {197, "Radidar PDF (*.pdf)|*.pdf|Todos los archivos (*.*)|*.*||"},
    {198, "Radidar HTML (*.html)|*.htm;*.html|Todos los archivos (*.*)|*.*||"},
    {213,
     "La extensión \"%s\" no es permitida.\n\nLos documentos en formato PDF sólo pueden tener la "
     "extensión \"pdf\"."},
    {214,
     "La extensión \"%s\" no es permitida.\n\nLos documentos en formato HTML sólo pueden tener "
     "la extensión \"htm\" o \"html\"."},
    {223, "No se pudo insertar la imagen solicitada."},
    {226, "No existe ninguna aplicación asociada al hipervínculo: %s"},
    {227, "No se encontró el documento: '%s'"},
    {228, "No se pudo insertar la marca para ir al inicio del documento."},
};

}  // namespace

void RegistrarCadenasInsertar() {
    framework::AddStringTable(kCadenasInsertar);
}
