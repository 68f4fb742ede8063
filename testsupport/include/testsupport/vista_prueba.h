#pragma once
// A view on a test document with a template loaded from RTF, and the resulting document read back
// paragraph by paragraph: page headers marked "E| ", page footers "P| ", fields written as
// "{name|text}" and sensitive text between "«" and "»".

#include "testsupport/documento_prueba.h"
#include "view/QNEditorView.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{\"" << l.join("\", \"").toStdString() << "\"}";
}

// Fixtures are written in UTF-8 and loaded as the Windows-1252 that RTF files hold.
// An RTF document from the body's RTF.
QByteArray Rtf(const QByteArray& cuerpo);
// A field as the templates hold it.
QByteArray Campo(const QString& nombre, const QString& texto);

// Loads a template written in UTF-8 into a control, as the file would come from disk.
void CargarRtf(ter::HWND te, const QByteArray& utf8);
// The paragraphs of a control's document as VistaPrueba::Contenido gives them.
QStringList ContenidoDe(ter::HWND te);

class VistaPrueba {
public:
    VistaPrueba();
    ~VistaPrueba();

    void Cargar(const QByteArray& utf8);
    // The paragraphs of the body and of every header and footer, in the order the file keeps
    // them, empty paragraphs left out.
    QStringList Contenido() const;
    // The body's paragraphs alone, joined by "/".
    QString Cuerpo() const;
    // The same with the empty paragraphs, for what is about blank lines.
    QString CuerpoConVacios() const;

    CQNEditorView& vista() { return *m_pVista; }
    CDocumentoPrueba& documento() { return m_documento; }
    ter::HWND te() const { return m_pVista->GetTe(); }

private:
    CDocumentoPrueba m_documento;
    std::unique_ptr<CQNEditorView> m_pVista;
};
