#pragma once
// The control's own texts, as shown until the host replaces them (SetTerMessageText).

#include "ter/constants.h"

namespace ter {

struct MessageText {
    int number;
    const char* text;
};

inline constexpr MessageText kMessageTexts[] = {
    {MSG_PAGE_BREAK, "Salto de página"},
    {MSG_ROW_BREAK, "Salto de fila"},
    {MSG_COLUMN_BREAK, "Salto de columna"},
    {MSG_PAGE, "Página "},
    {MSG_PAGE_HEADER, "Encabezado página"},
    {MSG_PAGE_FOOTER, "Pie página"},
    {MSG_BAD_SELECTION, "Selección inválida"},
    {MSG_SELECTION_SPANS_HDR_FTR,
     "Selección no puede extenderse entre el encabezado/pie de página y el texto de la página."},
    {MSG_SELECTION_PROTECTED, "La selección contiene texto protegido."},
    {MSG_CANNOT_DELETE_PROTECTED, "No se puede borrar texto protegido"},
    {MSG_CANNOT_DELETE_SELECTION,
     "No puede borrar el texto seleccionado. Intentente seleccionarlo con Ctrl+E"},
    {MSG_CORRUPT_FONT_TABLE,
     "El archivo está corrupto.\n\nLa tabla que contiene los tipos de letras está "
     "incompleta.\nPara arreglar el problema seleccione todo el texto con Ctrl+E\ny asóciele un "
     "nuevo tipo y tamaño de letra."},
    {MSG_CORRUPT_FORMAT,
     "El archivo está corrupto.\n\nFalta información para aplicar correctamente el formato del "
     "texto.\nAlgunos atributos se perderán."},
    {MSG_SPELL_COUNTS, "Palabras Revisadas: %d, Palabras Incorrectas: %d"},
    {MSG_SPELL_DONE, "Finalizó la revisión ortográfica"},
    {MSG_SPELL_IGNORE_ALL, "&Omitir todas"},
    {MSG_SPELL_ADD, "&Agregar"},
    {MSG_TOO_MANY_TABS, "No se permite introducir más Tabuladores."},
    {MSG_TOC_DELETE,
     "La operación solicitada ocasionará que se borre la tabla de contenidos.\r¿Desea continuar?"},
    {MSG_INSERTED_BY, "Insertado por: "},
    {MSG_DELETED_BY, "Borrado por: "},
    {MSG_NO_MORE_CHANGES, "No hay más cambios.\n\n(Intente en la dirección contraria)"},
    {MSG_ACCEPT_ALL_CONFIRM, "¿Está seguro que desea aceptar todo los cambios?"},
    {MSG_ACCEPTED_TOTAL, "Total de cambios aceptados: "},
    {MSG_REJECT_ALL_CONFIRM, "¿Está seguro que desea rechazar todos los cambios?"},
    {MSG_REJECTED_TOTAL, "Total de cambios rechazados: "},
    {MSG_NO_UNDO_DELETE, "Borrado sin opción a deshacer"},
    {MSG_DELETE_FRAME, "¿Borrar el marco y todo su contenido?"},
};

}  // namespace ter
