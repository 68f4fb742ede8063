// The main frame's toolbar tables and the commands' prompts and tooltips. The drop-down menu 127
// is the view's pop-up table of menus.cpp.

#include "resources/barras.h"
#include "framework/cmdtarget.h"
#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

using namespace framework;

const UINT kEstandar[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    0,
    32818,
    ID_FILE_PRINT_PREVIEW,
    32780,
    0,
    57635,
    57634,
    57637,
    0,
    57643,
    57644,
    0,
    ID_ZOOM,
    ID_CONTEXT_HELP,
};
const UINT kRadidar[] = {
    ID_FUENTE,   ID_TAMANO_FUENTE,
    0,           32783,
    32784,       32785,
    32907,       0,
    32806,       0,
    32789,       32790,
    32791,       32792,
    0,           ID_VINETAS,
    32804,       32805,
    0,           ID_BORDES,
    ID_RESALTAR, ID_COLOR_TEXTO,
    32881,       ID_ESPACIO_SIMPLE,
};
const UINT kRevision[] = {32864, 32866, 32865, 32867, 32868};
const UINT kTabla[] = {32809, 32812, 0, 32851, 32811, 32852, 32813, 32814, 32891, 32892, 32893};
const UINT kEncabezado[] = {32788, 32901};

const CBarraRecurso kBarras[] = {
    {IDR_BARRA_ESTANDAR, IDS_BARRA_ESTANDAR, kEstandar},
    {IDR_BARRA_RADIDAR, IDS_BARRA_RADIDAR, kRadidar},
    {IDR_BARRA_REVISION, IDS_BARRA_REVISION, kRevision},
    {IDR_BARRA_TABLA, IDS_BARRA_TABLA, kTabla},
    {IDR_BARRA_ENCABEZADO, IDS_BARRA_ENCABEZADO, kEncabezado},
};

// A command's prompt in the status bar, then its tooltip.
const StringResource kCadenasBarras[] = {
    {57600, "Crea un documento nuevo\nNuevo"},
    {57601, "Abre un documento existente\nAbrir"},
    {57603, "Guarda el documento activo\nGuardar"},
    {32818, "Imprime el documento activo\nImprimir"},
    {57609, "Muestra el documento tal como se imprimirá\nVista preliminar"},
    {32780, "Revisa la ortografía del documento\nOrtografía"},
    {57635, "Corta la selección y la pone en el Portapapeles\nCortar"},
    {57634, "Copia la selección en el Portapapeles\nCopiar"},
    {57637, "Inserta el contenido del Portapapeles\nPegar"},
    {57643, "Deshace la última acción\nDeshacer"},
    {57644, "Rehace la última acción deshecha\nRehacer"},
    {32808, "Cambia el tamaño con que se muestra el documento\nZoom"},
    {57669, "Muestra la ayuda del elemento en que se haga clic\nAyuda contextual"},
    {32793, "Cambia la fuente de la selección\nFuente"},
    {32794, "Cambia el tamaño de la fuente de la selección\nTamaño de fuente"},
    {32783, "Pone o quita la negrita\nNegrita"},
    {32784, "Pone o quita la cursiva\nCursiva"},
    {32785, "Pone o quita el subrayado\nSubrayado"},
    {32907, "Pone o quita el tachado\nTachado"},
    {32806, "Muestra el encabezado y el pie de página\nEncabezado y pie de página"},
    {32789, "Alinea el párrafo a la izquierda\nAlinear a la izquierda"},
    {32790, "Centra el párrafo\nCentrar"},
    {32791, "Alinea el párrafo a la derecha\nAlinear a la derecha"},
    {32792, "Justifica el párrafo\nJustificar"},
    {32803, "Pone o quita las viñetas\nViñetas"},
    {32804, "Reduce la sangría del párrafo\nReducir sangría"},
    {32805, "Aumenta la sangría del párrafo\nAumentar sangría"},
    {32802, "Pone el borde elegido a los párrafos\nBordes"},
    {32786, "Resalta la selección con el color elegido\nResaltar"},
    {32787, "Da a la selección el color de texto elegido\nColor de texto"},
    {32881, "Marca la selección como texto sensible\nTexto sensible"},
    {3870, "Espacio simple entre líneas\nEspacio simple"},
    {3871, "Espacio de una línea y media\nEspacio 1,5"},
    {3872, "Espacio doble entre líneas\nEspacio doble"},
    {32864, "Resalta los cambios del documento\nResaltar cambios"},
    {32866, "Va al cambio anterior\nCambio anterior"},
    {32865, "Va al cambio siguiente\nCambio siguiente"},
    {32867, "Acepta el cambio seleccionado\nAceptar cambio"},
    {32868, "Rechaza el cambio seleccionado\nRechazar cambio"},
    {32809, "Inserta una tabla\nInsertar tabla"},
    {32812, "Inserta columnas a la izquierda\nColumnas a la izquierda"},
    {32851, "Inserta columnas a la derecha\nColumnas a la derecha"},
    {32811, "Inserta filas en la parte superior\nFilas arriba"},
    {32852, "Inserta filas en la parte inferior\nFilas abajo"},
    {32813, "Combina las celdas seleccionadas\nCombinar celdas"},
    {32814, "Divide la celda\nDividir celda"},
    {32891, "Alinea el contenido de la celda arriba\nAlinear arriba"},
    {32892, "Centra el contenido de la celda verticalmente\nCentrar verticalmente"},
    {32893, "Alinea el contenido de la celda abajo\nAlinear abajo"},
    {32788, "Inserta el número de página\nNúmero de página"},
    {32901, "Inserta el número de páginas\nNúmero de páginas"},
};

}  // namespace

std::span<const CBarraRecurso> BarrasRecurso() {
    return kBarras;
}

void RegistrarRecursosBarras() {
    AddStringTable(kCadenasBarras);
}
