#pragma once
// The editor's resources: the string table, menus 128 and 129, accelerator table 128, the
// document strings of the two templates and the pictures drawn in code.

#include "base/windows_types.h"

#include <QPixmap>

// Resource numbers.
enum : UINT {
    IDP_OLE_INIT_FAILED = 100,
    IDS_VERSION = 101,
    IDR_MENUS_EMERGENTES = 127,
    IDR_MAINFRAME = 128,
    IDR_QNEDITTYPE = 129,
    IDR_RTFTYPE = 130,
    IDB_INTRO = 137,
    IDS_APP_TITLE = 57344,
};

// Command identifiers of the editor's menus.
enum : UINT {
    ID_ESPACIO_SIMPLE = 3870,
    ID_ESPACIO_MEDIO = 3871,
    ID_ESPACIO_DOBLE = 3872,
    ID_BARRA_RADIDAR = 32801,
    ID_ARCHIVO_NUEVO_PLANTILLA = 32810,
    ID_OPCIONES = 32826,
    ID_INSERTAR_CAMPO = 32829,
    ID_VISTA_NORMAL = 32843,
    ID_VISTA_DISENO = 32844,
    ID_VER_ENCABEZADO = 32806,
    ID_VER_NOTAS = 32842,
    ID_SUGERENCIAS = 32857,
    ID_BARRA_REVISION = 32870,
    ID_BARRA_TABLA = 32890,
    ID_ABRIR_PLANTILLAS = 32902,
    ID_ABRIR_DOCUMENTOS = 32905,
    ID_INDICATOR_PAG = 59142,
    ID_INDICATOR_LINCOL = 59143,
    ID_INDICATOR_CARPETA = 59144,
    ID_INDICATOR_FIRMA = 59145,
};

// Commands of the insert, hyperlink, export and review menus.
enum : UINT {
    ID_IMAGEN = 32840,
    ID_NOTA_PIE = 32841,
    ID_DOCUMENTO_PDF = 32855,
    ID_DOCUMENTO_HTML = 32856,
    ID_HIPERVINCULO = 32862,
    ID_MARCADOR = 32863,
    ID_RESALTAR_CAMBIOS = 32864,
    ID_BUSCAR_SIGUIENTE = 32865,
    ID_BUSCAR_ANTERIOR = 32866,
    ID_ACEPTAR_CAMBIO = 32867,
    ID_RECHAZAR_CAMBIO = 32868,
    ID_ACEPTAR_TODOS = 32871,
    ID_RECHAZAR_TODOS = 32872,
    ID_SIMBOLO = 32897,
};

// Puts the tables into the framework's resources; safe to call more than once.
void RegistrarRecursos();

// Bitmap resources; a null picture when there is no such bitmap.
QPixmap CargarBitmap(UINT id);
