#pragma once
// The main frame's toolbar resources, the drop-down menu 127 and the pictures of the bars and
// of the drop-down popups.

#include "base/windows_types.h"

#include <QIcon>
#include <QPixmap>

#include <span>

// Toolbar resources and their title strings.
enum : UINT {
    IDR_BARRA_RADIDAR = 127,
    IDR_BARRA_ESTANDAR = 128,
    IDR_BARRA_REVISION = 170,
    IDR_BARRA_TABLA = 176,
    IDR_BARRA_ENCABEZADO = 191,
    IDR_MENU_DESPLEGABLE = 127,
    IDS_BARRA_ESTANDAR = 137,
    IDS_BARRA_RADIDAR = 139,
    IDS_BARRA_REVISION = 140,
    IDS_BARRA_TABLA = 141,
    IDS_BARRA_ENCABEZADO = 142,
};

// Picture resources of the bars: each is a strip of 16 by 15 pictures.
enum : UINT {
    IDB_TIPOS_FUENTE = 132,  // 0 TrueType mark, 1 printer
    IDB_BORDES = 135,        // 0 top, 1 bottom, 2 left, 3 right, 4 outside, 5 none
    IDB_FIRMA = 182,         // 0 seal, 1 open padlock
    IDB_ESPACIADO = 184,     // 0 single, 1 one and a half, 2 double line spacing
    IDB_SUGERENCIA = 155,    // the tip of the day's picture, 393 by 197
};

constexpr int kAnchoImagen = 16;
constexpr int kAltoImagen = 15;

// Commands of the toolbars that are not in the framework's or the menus' lists.
enum : UINT {
    ID_COLOR_TEXTO = 32787,
    ID_RESALTAR = 32786,
    ID_VINETAS = 32803,
    ID_BORDES = 32802,
    ID_FUENTE = 32793,
    ID_TAMANO_FUENTE = 32794,
    ID_ZOOM = 32808,
    ID_FOCO_TAMANO_FUENTE = 32853,
    ID_FIRMAR = 32835,
    ID_VALIDAR_FIRMA = 32836,
};

struct CBarraRecurso {
    UINT id;                        // the toolbar resource
    UINT idTitulo;                  // its title string
    std::span<const UINT> botones;  // 0 = separator
};

// The five toolbars, in the order the frame creates them: standard, formatting, review, table,
// header and footer.
std::span<const CBarraRecurso> BarrasRecurso();

// The picture of a toolbar button: the desktop theme's icon where one means the same, else the
// one drawn here. Never a blank picture for a command of the bars.
QIcon IconoComando(UINT id);
// The picture drawn here for a command (16 by 15), null when there is none.
QPixmap DibujoComando(UINT id);

// Picture `n` of strip `id` (16 by 15); null outside the strip.
QPixmap ImagenTira(UINT id, int n);

// The tip of the day's picture (393 by 197).
QPixmap DibujoSugerencia();

// Puts the bars' strings (the commands' prompts and tooltips) into the resources; menu 127 is
// among the menus.
void RegistrarRecursosBarras();
