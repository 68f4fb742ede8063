#pragma once
// The editor's settings: the table of every value it keeps in its per-user profile
// (Software\TALVEN\QNEditor\<section>), with types and defaults, and the readers and writers
// that the rest of the editor uses. Yes/no values are the strings "Sí" and "No".

#include "registry/profile.h"

#include <QString>

#include <span>

// Sections of the profile.
extern const QString kSeccionConfiguracion;       // "Configuración"
extern const QString kSeccionConexion;            // "Conexión"
extern const QString kSeccionRecientes;           // "Recientes"
extern const QString kSeccionCorreosRecientes;    // "Lista Correos Recientes"
extern const QString kSeccionDialogos;            // "Diálogos"
extern const QString kSeccionBarrasHerramientas;  // "Barras de Herramientas"

extern const QString kValorSi;  // "Sí"
extern const QString kValorNo;  // "No"

// SiNoExacto is yes only for "Sí" in any letter case ("Bitácora"); SiNo is no only for "no".
enum class TipoAjuste { Texto, SiNo, SiNoExacto, Entero };

// One row of the settings table. A null default means the caller supplies it (it depends on the
// screen, or on the toolbar asking).
struct CAjuste {
    const char* seccion;
    const char* nombre;
    TipoAjuste tipo;
    const char* porDefecto;
};

class CAjustes {
public:
    // The settings table, in the order of its sections.
    static std::span<const CAjuste> Tabla();
    // The table row of a value; nullptr for values outside the table.
    static const CAjuste* Buscar(const QString& seccion, const QString& nombre);

    // The yes/no reading rule: "no" in any letter case is no, anything else is yes.
    static bool EsSi(const QString& valor);
    // "Bitácora" alone: yes only for "Sí" in any letter case.
    static bool EsSiBitacora(const QString& valor);

    // Readers take the table's default when the value is absent; a yes/no value is read with
    // its row's rule.
    static QString LeerTexto(const QString& seccion, const QString& nombre);
    static bool LeerSiNo(const QString& seccion, const QString& nombre);
    static int LeerEntero(const QString& seccion, const QString& nombre);
    // Readers with the caller's default, for values whose default is not in the table.
    static QString LeerTexto(const QString& seccion, const QString& nombre,
                             const QString& porDefecto);
    static bool LeerSiNo(const QString& seccion, const QString& nombre, bool porDefecto);
    static int LeerEntero(const QString& seccion, const QString& nombre, int porDefecto);

    // Writing an empty text deletes the value.
    static void EscribirTexto(const QString& seccion, const QString& nombre, const QString& valor);
    static void EscribirSiNo(const QString& seccion, const QString& nombre, bool valor);
    static void EscribirEntero(const QString& seccion, const QString& nombre, int valor);
    static void Borrar(const QString& seccion, const QString& nombre);

    // Defaults that depend on the screen: "Vista" 1 wider than 800 pixels, "Zoom" 100 wider
    // than 640 pixels (else 0 and 95).
    static int VistaPorDefecto(int anchoPantalla);
    static int ZoomPorDefecto(int anchoPantalla);

    // The profile under the maker's key and the application's name.
    static registry::Profile& Perfil();
};

// Program-wide flags, read at start-up and updated by the Options dialog.
extern bool g_bBitacora;           // the log is written ("Bitácora")
extern bool g_bGuardarEnRTF;       // new documents are RTF ("GuardarEnRTF")
extern bool g_bRevisarOrtografia;  // spelling is checked while typing ("RevisarOrtografía")

// Reads "GuardarEnRTF" and "RevisarOrtografía" into their flags.
void LeerBanderasPrograma();
// Reads "Bitácora" (default "No") into the log flag; start-up does it once.
void LeerBanderaBitacora();
