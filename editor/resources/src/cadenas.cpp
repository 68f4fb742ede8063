// The editor's string table.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenas[] = {
    {100,
     "Error de inicialización OLE. Cerciórese de tener la versión correcta de las "
     "bibliotecas OLE."},
    {101, "2, 7, 1, 0"},
    {128, "QNEditor"},
    {129,
     "\nQNEditor\nDocumento QNEditor\nDocumentos QNEditor (*.dqn)\n.dqn\nQNEditor.Documento\n"
     "Documento QNEditor"},
    {130,
     "\nRTFEditor\nDocumento RTF\nDocumentos RTF (*.rtf)\n.rtf\nQNEditor.DocumentoRTF\n"
     "Documento RTF"},
    {134, "Documentos de respaldo (*.bkqn)|*.bkqn"},
    {135, "Documentos de Word (*.docx)|*.docx"},
    {136, "Todos los archivos QNEditor (*.dqn,*.rtf,*.docx)|*.dqn;*.rtf;*.docx"},
    {137, "Estándar"},
    {139, "Radidar"},
    {140, "Revisión"},
    {141, "Tabla"},
    {142, "Encabezado y pie de página"},
    {154, "El documento posee una o más firmas digitales que no pudieron ser validadas."},
    {156, "Firma digital inválida"},
    {165, "Font%d"},
    {166, "** NO EXISTE **"},
    // Template repair.
    {167, "No se detectaron errores en la plantilla."},
    {168, "Se detectó un elemento  que NO pertenece a ninguna condicional:\n\n%s"},
    {169, "No se encontró la marca de fin de sección condicional:"},
    {170, "Se encontraron %d campos con un identificador interno inválido.\n\nProblema arreglado."},
    {200, "El archivo está en uso.\r¿Desea trabajar con una copia de este documento?"},
    {205, "No se pudo obtener información de la impresora"},
    {206, "Por favor esciba una contraseña de protección para el documento."},
    {207, "La contraseña de confirmación no coincide"},
    {208, "La contraseña es incorrecta"},
    {212,
     "La extensión \"%1\" no es permitida.\n\nLos documentos del QNEditor sólo pueden tener la "
     "extensión \"dqn\" o \"rtf\"."},
    {221,
     "No se pudo leer el archivo debido a que está incompleto.\n\n(Se llegó al final del archivo "
     "antes de lo esperado)"},
    {229, "(desconocido)"},
    // The control's own texts, replaced when a view is set up.
    {400, "Salto de página"},
    {401, "Salto de fila"},
    {402, "Salto de columna"},
    {403, "Página "},
    {404, "Encabezado página"},
    {405, "Pie página"},
    {406, "&Omitir todas"},
    {407, "&Agregar"},
    {408, "Finalizó la revisión ortográfica"},
    {409, "Palabras Revisadas: %d, Palabras Incorrectas: %d"},
    {410, "Selección inválida"},
    {411,
     "Selección no puede extenderse entre el encabezado/pie de página y el texto de la "
     "página."},
    {412, "La selección contiene texto protegido."},
    {413, "No se puede borrar texto protegido"},
    {414, "No puede borrar el texto seleccionado. Intentente seleccionarlo con Ctrl+E"},
    {415,
     "El archivo está corrupto.\n\nLa tabla que contiene los tipos de letras está "
     "incompleta.\nPara arreglar el problema seleccione todo el texto con Ctrl+E\ny asóciele "
     "un nuevo tipo y tamaño de letra."},
    {416,
     "El archivo está corrupto.\n\nFalta información para aplicar correctamente el formato "
     "del texto.\nAlgunos atributos se perderán."},
    {417,
     "La operación solicitada ocasionará que se borre la tabla de contenidos.\r¿Desea "
     "continuar?"},
    {418, "No se permite introducir más Tabuladores."},
    {419, "Insertado por: "},
    {420, "Borrado por: "},
    {421, "No hay más cambios.\n\n(Intente en la dirección contraria)"},
    {422, "¿Está seguro que desea aceptar todo los cambios?"},
    {423, "Total de cambios aceptados: "},
    {424, "¿Está seguro que desea rechazar todos los cambios?"},
    {425, "Total de cambios rechazados: "},
    {426, "Borrado sin opción a deshacer"},
    {427, "¿Borrar el marco y todo su contenido?"},
    {57344, "QNEditor"},
    // Status bar indicators: the text also gives the pane its width.
    {59137, "MAY"},
    {59138, "NUM"},
    {59140, "SOB"},
    {59142, "Pág 0001"},
    {59143, "Lin. 66 Col. 80"},
    {59144, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
    {59145, "FR"},
};

}  // namespace

void RegistrarCadenas() {
    framework::AddStringTable(kCadenas);
}
