#pragma once
// What the document's file formats need without a document: extensions, the RTF test and the
// quick header read of the "Nuevo" dialog, and the entries that carry the document's own data
// inside an RTF file's comment.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text after the last "." of the path; empty when there is none.
QString GetExtension(const QString& strRuta);
// When the path has a "." after its first character, everything from its last "." becomes
// `strExtension` (given with its dot); otherwise the extension is appended. Only the file name
// counts: a dot in a folder name is not an extension.
QString CambiarExtension(const QString& strRuta, const QString& strExtension);
// The file begins with "{\rtf1\" (any letter case) and holds at least 11 bytes.
bool EsArchivoRTF(const QString& strRuta);

// One entry of the document's comment: "<name:length in hexadecimal:value>".
QString FormatearEntrada(const QString& strNombre, const QString& strValor);
// Each character's Windows-1252 byte as two upper-case hexadecimal digits.
QString AHexa(const QString& strBytes);
// Pairs of hexadecimal digits back to Windows-1252 characters; a lone final digit is ignored.
QString DeHexa(const QString& strHexa);

// The RTF text from `texto` up to a "}" or its end, with "\'hh" and "\x" escapes undone.
QString LeerTextoRTF(QByteArrayView texto);

// The quick read of an RTF file's information group: false when the file cannot be read or is
// not RTF. The template flag is the exact comment that a template without password or
// signature carries.
bool LeerEncabezadoRTFInfo(const QString& strRuta, bool& bPlantilla, QString& strTitulo,
                           QString& strDescripcion);
