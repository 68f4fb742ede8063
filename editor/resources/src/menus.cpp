// Menus 128 (no document open) and 129 (the documents' shared bar), accelerator table 128.

#include "framework/cmdtarget.h"
#include "framework/resources.h"
#include "resources/recursos.h"

#include <Qt>

namespace {

using framework::Accelerator;
using framework::MenuItem;
using namespace framework;

constexpr const char* kSep = nullptr;

const MenuItem kMenuPrincipal[] = {
    {0, 0, "&Archivo"},
    {1, ID_ARCHIVO_NUEVO_PLANTILLA, "&Nuevo...\tCtrl+U"},
    {1, ID_FILE_OPEN, "&Abrir...\tCtrl+A"},
    {1, 0, kSep},
    {1, ID_FILE_PRINT_SETUP, "Con&figurar impresora..."},
    {1, 0, kSep},
    {1, ID_FILE_MRU_FILE1, "Archivo reciente"},
    {1, 0, kSep},
    {1, ID_APP_EXIT, "&Salir"},
    {0, 0, "&Ver"},
    {1, ID_VIEW_TOOLBAR, "Barra de &herramientas"},
    {1, ID_VIEW_STATUS_BAR, "Barra de &estado"},
    {0, 0, "Ay&uda"},
    {1, ID_HELP_FINDER, "Temas de &ayuda"},
    {1, 0, kSep},
    {1, ID_APP_ABOUT, "&Acerca de QNEditor..."},
};

// The popups of the document bar; the commands of each Part that has built its own are here.
const MenuItem kMenuDocumento[] = {
    {0, 0, "&Archivo"},
    {1, ID_FILE_NEW, "&Nuevo"},
    {1, ID_ARCHIVO_NUEVO_PLANTILLA, "Nuevo con &plantilla...\tCtrl+U"},
    {1, ID_FILE_OPEN, "&Abrir...\tCtrl+A"},
    {1, ID_ABRIR_DOCUMENTOS, "Abrir en &documentos..."},
    {1, ID_ABRIR_PLANTILLAS, "Abrir en &plantillas..."},
    {1, ID_FILE_CLOSE, "&Cerrar"},
    {1, ID_FILE_SAVE, "&Guardar\tCtrl+G"},
    {1, ID_FILE_SAVE_AS, "Guardar c&omo..."},
    {1, 0, kSep},
    {1, ID_FILE_PRINT_SETUP, "Con&figurar impresora..."},
    {1, ID_FILE_PRINT_PREVIEW, "&Vista preliminar"},
    {1, ID_FILE_PRINT, "&Imprimir...\tCtrl+P"},
    {1, 0, kSep},
    {1, ID_FILE_MRU_FILE1, "Archivo reciente"},
    {1, 0, kSep},
    {1, ID_APP_EXIT, "&Salir"},
    {0, 0, "&Editar"},
    {0, 0, "&Ver"},
    {1, ID_VISTA_NORMAL, "&Normal"},
    {1, ID_VISTA_DISENO, "Dise&ño de impresión"},
    {1, 0, kSep},
    {1, 0, "&Barras de herramientas"},
    {2, ID_VIEW_TOOLBAR, "&Estándar"},
    {2, ID_BARRA_RADIDAR, "&Radidar"},
    {2, ID_VIEW_STATUS_BAR, "E&stado"},
    {2, ID_BARRA_REVISION, "&Revisión"},
    {2, ID_BARRA_TABLA, "&Tabla"},
    {1, 0, kSep},
    {1, ID_VER_ENCABEZADO, "Encabezado y pie de página"},
    {1, ID_VER_NOTAS, "No&tas al pie"},
    {0, 0, "&Insertar"},
    {1, ID_INSERTAR_CAMPO, "&Campo..."},
    {0, 0, "&Radidar"},
    {1, ID_ESPACIO_SIMPLE, "Espacio simple\tCtrl+1"},
    {1, ID_ESPACIO_MEDIO, "Espacio 1,5\tCtrl+5"},
    {1, ID_ESPACIO_DOBLE, "Espacio doble\tCtrl+2"},
    {0, 0, "&Herramientas"},
    {1, ID_OPCIONES, "Opciones..."},
    {0, 0, "&Tab&la"},
    {0, 0, "Ve&ntana"},
    {1, ID_WINDOW_NEW, "&Nueva ventana"},
    {1, ID_WINDOW_CASCADE, "&Cascada"},
    {1, ID_WINDOW_TILE_HORZ, "&Mosaico"},
    {1, ID_WINDOW_ARRANGE, "&Organizar iconos"},
    {0, 0, "Ay&uda"},
    {1, ID_HELP_FINDER, "Temas de &ayuda"},
    {1, ID_SUGERENCIAS, "Sugerencias..."},
    {1, 0, kSep},
    {1, ID_APP_ABOUT, "&Acerca de QNEditor..."},
};

constexpr int kCtrl = Qt::CTRL;
constexpr int kShift = Qt::SHIFT;
constexpr int kAlt = Qt::ALT;

const Accelerator kAceleradores[] = {
    {kCtrl | Qt::Key_1, 3870},
    {kCtrl | Qt::Key_2, 3872},
    {kCtrl | Qt::Key_5, 3871},
    {kCtrl | Qt::Key_A, 57601},
    {kCtrl | Qt::Key_B, 57636},
    {kCtrl | Qt::Key_C, 57634},
    {kCtrl | Qt::Key_E, 57642},
    {kCtrl | kShift | Qt::Key_E, 32864},
    {kCtrl | Qt::Key_G, 57603},
    {kCtrl | Qt::Key_H, 32805},
    {kCtrl | kShift | Qt::Key_H, 32804},
    {kCtrl | Qt::Key_I, 32823},
    {kCtrl | Qt::Key_K, 32784},
    {kCtrl | kAlt | Qt::Key_K, 32862},
    {kCtrl | Qt::Key_L, 57641},
    {kCtrl | Qt::Key_M, 32820},
    {kCtrl | kShift | Qt::Key_M, 32853},
    {kCtrl | Qt::Key_N, 32783},
    {kCtrl | Qt::Key_O, 57601},
    {kCtrl | Qt::Key_P, 57607},
    {kCtrl | Qt::Key_S, 32785},
    {kCtrl | kAlt | Qt::Key_T, 32817},
    {kCtrl | Qt::Key_U, 32810},
    {kCtrl | Qt::Key_V, 57637},
    {kAlt | Qt::Key_Backspace, 57643},
    {kShift | Qt::Key_Delete, 57635},
    {Qt::Key_F1, 57670},
    {kShift | Qt::Key_F1, 57669},
    {kShift | Qt::Key_F3, 32820},
    {Qt::Key_F6, 57680},
    {kShift | Qt::Key_F6, 57681},
    {kShift | Qt::Key_F7, 32898},
    {kCtrl | Qt::Key_Insert, 57634},
    {kShift | Qt::Key_Insert, 57637},
    {kCtrl | Qt::Key_X, 57635},
    {kCtrl | Qt::Key_Y, 57644},
    {kCtrl | Qt::Key_Z, 57643},
};

}  // namespace

void RegistrarMenus() {
    framework::AddMenuResource(IDR_MAINFRAME, kMenuPrincipal);
    framework::AddMenuResource(IDR_QNEDITTYPE, kMenuDocumento);
    framework::AddAcceleratorResource(IDR_MAINFRAME, kAceleradores);
}
