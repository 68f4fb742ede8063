#pragma once
// Visible texts of template fields: every one begins with "<" and ends with ">". The writers
// (field insertion, conditional-section insertion, legacy import, repair) build them here, and
// the readers take the question and the option texts back out of them.

#include <QString>

namespace campos {

inline constexpr char kPrefijoSolicitud[] = "SOLICITAR:";

// "<%s%s>": display name, then the options block or nothing.
QString TextoCampo(const QString& nombreVisible, const QString& opciones);

// The question field: "<", "SOLICITAR:", the question, the options block and ">".
QString TextoSolicitud(const QString& pregunta, const QString& opciones);

// Markers as insertion and repair write them, with the section number in decimal ("%02d").
QString TextoInicioSeccion(int seccion, const QString& pregunta);  // "<%02d:CONDICIONAL:%s>"
QString TextoOpcion(int seccion, const QString& opcion);           // "<%02d:%s>"
QString TextoFinSeccion(int seccion);                              // "<%02d:FIN CONDICIONAL>"

// A marker as the legacy import writes it: "<", the section number as "%02X:", then the tag text
// from its second character. From section 10 on it shows hexadecimal digits until a repair.
QString TextoMarcaImportada(int seccion, const QString& etiqueta);

// The repair's rewrite of a marker text: its second and third characters become the first two
// characters of the section number in decimal ("%02d"), but only in a text longer than 4
// characters that begins with "<" and whose fourth character is ":". Other texts come back as
// they are.
QString ReescribirDigitosMarca(const QString& texto, int seccion);

// The question of a question field, from its text with the options block already cut off:
// everything after the first ":" (from the second character when there is none), without the
// last character.
QString PreguntaDeSolicitud(const QString& texto);

// The question of a section, from its start marker's text: after the first ":" from index 10 on
// when the first ":" of the text stands before index 10 (the section digits end there), after the
// first ":" otherwise, from the second character when no such ":" exists; up to the last ">", or
// to the end when there is none. For "<%02d:CONDICIONAL:%s>" this is exactly the question.
QString PreguntaDeSeccion(const QString& textoInicio);

// The text of an option, from its marker's text: without trailing blanks and one final ">", from
// the fifth character when the fourth is ":", otherwise from the second. For "<%02d:%s>" this is
// exactly the option.
QString TextoDeOpcion(const QString& textoOpcion);

}  // namespace campos
