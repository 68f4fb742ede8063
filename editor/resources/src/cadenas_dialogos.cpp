// Strings of the editor's shared dialogs and of the tip of the day.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenasDialogos[] = {
    // Replace all's report.
    {147, "QNEditor terminó de buscar en documento y realizó %d reemplazos."},
    {148, "QNEditor terminó de buscar en documento. 1 reemplazo realizado."},
    {149, "QNEditor terminó de buscar en documento. No se encontró el elemento buscado."},
    {162, "Validar conexión a base de datos"},
    {163,
     "No se pudo validar la hilera de conexión con la base de datos. Asegúrese que esté "
     "correcta."},
    // Find: the end or start of the document reached, and the search back where it began.
    {202,
     "QNEditor llegó al final del documento. No encontró el texto buscado. ¿Desea continuar "
     "buscando desde el principio?"},
    {203,
     "QNEditor llegó al inicio del documento. No encontró el texto buscado. ¿Desea continuar "
     "buscando desde el final?"},
    {204, "QNEditor ha terminado de buscar en el documento. No se ha encontrado el texto buscado."},
    {210, "Debe indicar la marca asociada a la nota al pie"},
    {211, "Debe indicar el texto de la nota al pie"},
    // The autocomplete list.
    {232, "Falló el proceso de guardado de la lista de autocorreción."},
    {233, "Los cambios surtirán efecto una vez que cierre y vuelva a ejecutar el QNEditor."},
    // The tips of the day; the dialog shows them in turn and starts again after the last.
    {2000,
     "Con Ctrl+U se crea un documento nuevo a partir de una de las plantillas de la carpeta de "
     "plantillas."},
    {2001, "La carpeta de documentos y la de plantillas se cambian en Herramientas, Opciones."},
    {2002,
     "Los botones de color de texto y de resaltado recuerdan el último color elegido: basta un "
     "clic para volver a usarlo."},
    {2003,
     "El botón de espaciado entre líneas se queda con el espaciado que se eligió por última vez "
     "en su lista."},
    {2004,
     "Las cuatro fuentes usadas más recientemente aparecen al principio de la lista de fuentes."},
    {2005,
     "Con la opción \"Revisar ortografía mientras escribe\" las palabras desconocidas se "
     "subrayan en cuanto se escriben."},
    {2006,
     "Una copia de seguridad periódica protege el trabajo: se activa en Herramientas, Opciones."},
    {2007,
     "Un documento firmado digitalmente muestra un sello en la barra de estado; con doble clic "
     "sobre él se ven sus firmas."},
    {2008, "Con Ctrl+I se va directamente a una página del documento."},
    {2009,
     "Las barras de Revisión y de Tabla se muestran u ocultan con un clic derecho sobre "
     "cualquier barra de herramientas."},
    {2010,
     "Con Ctrl+1, Ctrl+5 y Ctrl+2 se cambia el espaciado entre líneas a sencillo, 1,5 y doble."},
};

}  // namespace

void RegistrarCadenasDialogos() {
    framework::AddStringTable(kCadenasDialogos);
}
