#pragma once
// The options block that may end the text of a variable or built-in field, directly before its
// closing ">": "[", options separated by one blank, "]". The field dialog writes [-r2], [-ts] or
// [-r2 -ts].
//   -rN  with N from 2 to 9: deferred; each elaboration leaves the field and lowers N by one, so
//        the field is resolved at the N-th elaboration. "-r1" or "-r" and any other character is
//        resolved at once.
//   -ts  sensitive text: the value takes the control's sensitive-text style.

#include <QString>
#include <optional>

namespace campos {

inline constexpr char kOpcionDiferido[] = "-r2";
inline constexpr char kOpcionSensible[] = "-ts";

struct OpcionesCampo {
    bool hayBloque = false;
    // The text the engine goes on with: without a block the text as it was; with one, cut at the
    // block's "[", without the blanks before it, and closed with ">".
    QString texto;
    // The options, from the character after the "[" (always read as "-") up to the "]".
    QString opciones;
    bool diferido = false;
    bool sensible = false;
};

// The block is present when the character before the last is "]" and a "[" stands before it;
// it starts at the last "[".
OpcionesCampo LeerOpciones(const QString& texto);

// The second pass of an elaboration: the text that a field whose block holds "-r" is written
// again with, its digit after "-r" lowered by one when it is 2 to 9 and otherwise unchanged;
// nothing when the field is not rewritten (no block, or no "-r" in it).
std::optional<QString> TextoDiferidoReescrito(const QString& texto);

// The block the field dialog writes from its two check boxes: "", "[-r2]", "[-ts]" or "[-r2 -ts]".
QString ComponerOpciones(bool ignorarPrimeraVez, bool textoSensible);

}  // namespace campos
