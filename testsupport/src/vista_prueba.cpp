#include "testsupport/vista_prueba.h"

#include "base/cp1252.h"
#include "resources/recursos.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QTextBlock>

#include <cstring>

QByteArray Rtf(const QByteArray& cuerpo) {
    return R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard )" + cuerpo + "\\par}";
}

namespace {

// A text as RTF writes it: braces and backslashes escaped.
QByteArray TextoRtf(const QString& texto) {
    QByteArray bytes = texto.toUtf8();
    bytes.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}");
    return bytes;
}

}  // namespace

QByteArray Campo(const QString& nombre, const QString& texto) {
    return "{\\field{\\*\\fldinst DATAFIELD " + TextoRtf(nombre) + "}{\\fldrslt " +
           TextoRtf(texto) + "}}";
}

VistaPrueba::VistaPrueba() {
    RegistrarRecursos();
    m_pVista = std::make_unique<CQNEditorView>();
    m_pVista->resize(800, 600);
    m_documento.AddView(m_pVista.get());
}

VistaPrueba::~VistaPrueba() {
    m_documento.RemoveView(m_pVista.get());
}

void CargarRtf(ter::HWND te, const QByteArray& utf8) {
    const QByteArray rtf = cp1252::encode(QString::fromUtf8(utf8));
    const ter::HGLOBAL bloque = ter::GlobalAlloc(std::size_t(rtf.size()) + 1);
    std::memcpy(ter::GlobalLock(bloque), rtf.constData(), std::size_t(rtf.size()) + 1);
    ter::GlobalUnlock(bloque);
    ter::SetTerSaveFormat(te, ter::SAVE_RTF);
    ter::TerLoadFromMemory(te, bloque, long(rtf.size()), QString(), TRUE);
    ter::SetTerSaveFormat(te, ter::SAVE_DEFAULT);
    ter::GlobalFree(bloque);
}

void VistaPrueba::Cargar(const QByteArray& utf8) {
    CargarRtf(te(), utf8);
}

namespace {

QByteArray GuardarRtf(ter::HWND te) {
    ter::SetTerSaveFormat(te, ter::SAVE_RTF);
    long largo = 0;
    const ter::HGLOBAL bloque = ter::TerSaveToMemory(te, &largo);
    ter::SetTerSaveFormat(te, ter::SAVE_DEFAULT);
    if (!bloque) return {};
    const QByteArray bytes(static_cast<const char*>(ter::GlobalLock(bloque)), int(largo));
    ter::GlobalUnlock(bloque);
    ter::GlobalFree(bloque);
    return bytes;
}

QString Parrafo(const QTextBlock& bloque) {
    QString texto;
    for (auto it = bloque.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const bool sensible = terdoc::styleBits(fragmento.charFormat()) & ter::kStyleSensitive;
        QString parte;
        if (const auto campo = terdoc::fieldOf(fragmento.charFormat())) {
            for (int i = 0; i < fragmento.length(); ++i)
                parte += "{" + campo->name + "|" + campo->text + "}";
        } else {
            parte = fragmento.text();
        }
        texto += sensible ? QStringLiteral("«%1»").arg(parte) : parte;
    }
    return texto;
}

// The paragraphs of the control's document, marked by their place; empty ones only when asked.
QStringList Parrafos(ter::HWND te, bool vacios) {
    terdoc::Document documento;
    rtf::read(GuardarRtf(te), documento);
    QStringList parrafos;
    for (QTextBlock b = documento.text().begin(); b.isValid(); b = b.next()) {
        const QString texto = Parrafo(b);
        if (texto.isEmpty() && !vacios) continue;
        const unsigned lugar = terdoc::paragraphAttributes(b.blockFormat()).placement;
        const QString marca = lugar == terdoc::kParaHeader   ? QStringLiteral("E| ")
                              : lugar == terdoc::kParaFooter ? QStringLiteral("P| ")
                                                             : QString();
        parrafos << marca + texto;
    }
    return parrafos;
}

QString CuerpoDe(ter::HWND te, bool vacios) {
    QStringList cuerpo;
    for (const QString& p : Parrafos(te, vacios))
        if (!p.startsWith("E| ") && !p.startsWith("P| ")) cuerpo << p;
    return cuerpo.join("/");
}

}  // namespace

QStringList VistaPrueba::Contenido() const {
    return ContenidoDe(te());
}

QStringList ContenidoDe(ter::HWND te) {
    return Parrafos(te, false);
}

QString VistaPrueba::Cuerpo() const {
    return CuerpoDe(te(), false);
}

QString VistaPrueba::CuerpoConVacios() const {
    return CuerpoDe(te(), true);
}
