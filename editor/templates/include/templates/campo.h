#pragma once
// Names of template fields: their kind, the number they carry and, for the markers of
// conditional sections, the section and the role. Every writer and reader of fields in the
// editor builds and reads names through these functions.

#include <QString>

namespace campos {

// Limits that the engine and the repair check: it reads names into 100 characters and texts into
// 2046, so a name of 100 characters or a text of 2046 stops them.
constexpr int kLargoMaximoNombre = 99;
constexpr int kLargoMaximoTexto = 2045;
inline bool NombreExcedeLargo(const QString& nombre) {
    return nombre.size() > kLargoMaximoNombre;
}
inline bool TextoExcedeLargo(const QString& texto) {
    return texto.size() > kLargoMaximoTexto;
}

// Character positions the field occupies in the document, from its first one; the engine selects
// and the insertion skips a whole field by this count.
inline int ExtensionCampo(const QString& nombre, const QString& texto) {
    return static_cast<int>(nombre.size() + texto.size()) + 2;
}

inline constexpr char kPrefijoVariable[] = "QNV";
inline constexpr char kPrefijoIntegrado[] = "CMP";
inline constexpr char kPrefijoCondicional[] = "CND";

enum class TipoCampo {
    Ajeno,        // not a template field: the engine leaves it where it is
    Variable,     // a QNVars variable
    Integrado,    // a built-in field (dates and times, the question field)
    Condicional,  // a marker of a conditional section
};

// The kind by the first three characters of the name, compared with case.
TipoCampo TipoDeCampo(const QString& nombre);

// "%s:%08X": the name of a variable field ("QNV") or of a built-in field ("CMP").
QString NombreCampo(const QString& prefijo, quint32 numero);

// The number of a "QNV" or "CMP" name: hexadecimal from the fifth character up to the first
// character that is no hexadecimal digit; 0 when there is none.
quint32 NumeroDeNombre(const QString& nombre);

// Markers of conditional sections.
inline constexpr char kRolInicio[] = "INI";
inline constexpr char kRolOpcion[] = "OPC";
inline constexpr char kRolFin[] = "FIN";
inline constexpr char kPrefijoMarca[] = "CND:";

// "CND:%04X:%s": the name of a marker of section `seccion` in the given role.
QString NombreMarca(int seccion, const QString& rol);

// The section number of a marker name: characters 5 to 8 read as hexadecimal, only when the name
// is exactly 12 characters long; 0 otherwise.
int SeccionDeMarca(const QString& nombre);

// The role of a marker: the name's last three characters ("INI", "OPC", "FIN" in a sound name).
QString RolDeMarca(const QString& nombre);

}  // namespace campos
