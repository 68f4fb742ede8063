// The document's files: the native layout, the RTF information, versions, damaged files and the
// round trip of every kind the editor reads.

#include "corpus.h"
#include "document/codificacion.h"
#include "document/formatos.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "testsupport/responder.h"
#include "testsupport/vista_prueba.h"
#include "ventana_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

const char* const kFormatoNoValido = "Formato de archivo no válido.";
const char* const kIncompleto =
    "No se pudo leer el archivo debido a que está incompleto.\n\n(Se llegó al final del archivo "
    "antes de lo esperado)";

QByteArray LE32(quint32 n) {
    return QByteArray(reinterpret_cast<const char*>(&n), 4);
}

QString Codificada(QString strClave) {
    CodificarClave(strClave, ClaveEditor());
    return strClave;
}

class Formatos : public ::testing::Test {
protected:
    QString Ruta(const QString& strNombre) const { return m_dir.filePath(strNombre); }
    // Opens a file in a window of its own; the window stays for the test to look at.
    // Earlier windows let their files go first, as if closed.
    Ventana& Abrir(const QString& strRuta, bool bEspera = true) {
        for (auto& v : m_ventanas) v->doc.DesbloquearArchivo();
        m_ventanas.push_back(std::make_unique<Ventana>());
        EXPECT_EQ(bool(m_ventanas.back()->Abrir(strRuta)), bEspera) << qPrintable(strRuta);
        return *m_ventanas.back();
    }
    // A native file by hand: the header with the given texts, then the body.
    static QByteArray Nativo(WORD nVersion, const QByteArray& rtf, const QByteArray& titulo = "") {
        QByteArray cuerpo = rtf;
        CodificarBytes(cuerpo, ClaveEditor());
        return QByteArray(reinterpret_cast<const char*>(&nVersion), 2) + "\x09QNEditor\x1A" +
               LE32(1700000000) + QByteArray(2, '\0') + char(titulo.size()) + titulo +
               QByteArray(3, '\0') + LE32(0) + LE32(quint32(rtf.size())) + cuerpo;
    }

    QTemporaryDir m_dir;
    testsupport::ScriptedResponder m_responder;
    std::vector<std::unique_ptr<Ventana>> m_ventanas;
};

TEST_F(Formatos, ArchivoNativoByteAByte) {
    Ventana v;
    v.Escribir("Hola");
    v.doc.m_tCreado = 0x01020304;
    v.doc.m_strTitulo = "Informe";
    v.doc.m_strAutor = QString::fromUtf8("Ana Núñez");
    v.doc.m_strComentarios = "C";
    v.doc.m_strClave = Codificada("x");
    v.doc.m_bPlantilla = TRUE;
    const QString ruta = Ruta("a.dqn");
    ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
    const QByteArray archivo = readFile(ruta);

    const QByteArray encabezado = QByteArray("\x01\x20", 2) + "\x09QNEditor\x1A" +
                                  QByteArray("\x04\x03\x02\x01", 4) + '\0' + '\x01' +
                                  char('x' ^ ClaveEditor()) + "\x07Informe" + "\x09" +
                                  QByteArray(
                                      "Ana N\xfa\xf1"
                                      "ez") +
                                  '\0' +
                                  "\x01"
                                  "C" +
                                  QByteArray("\x01\0\0\0", 4);
    ASSERT_TRUE(archivo.startsWith(encabezado)) << archivo.left(80).toHex().constData();
    const QByteArray resto = archivo.mid(encabezado.size());
    quint32 nLargo = 0;
    memcpy(&nLargo, resto.constData(), 4);
    QByteArray cuerpo = resto.mid(4);
    ASSERT_EQ(qsizetype(nLargo), cuerpo.size());
    CodificarBytes(cuerpo, ClaveEditor());
    EXPECT_EQ(cuerpo, v.RTF());  // the body is the control's RTF, scrambled byte by byte
    EXPECT_TRUE(cuerpo.contains("Hola"));
    const QByteArray clave = AHexa(Codificada("x")).toLatin1();
    EXPECT_TRUE(cuerpo.contains("{\\comment <Plantilla:1:S><Clave:2:" + clave + ">}"));
    EXPECT_TRUE(cuerpo.contains("{\\title Informe}"));
    EXPECT_FALSE(v.doc.IsModified());
}

// The password that a model's comment protects it with, or empty.
QString ContrasenaDe(const terdoc::Document& modelo) {
    const QString comentario = modelo.info(ter::INFO_COMMENT);
    const QRegularExpressionMatch m =
        QRegularExpression("<Clave:[0-9A-F]+:([0-9A-F]+)>").match(comentario);
    if (!m.hasMatch()) return QString();
    QString contrasena = DeHexa(m.captured(1));
    CodificarClave(contrasena, ClaveEditor());
    return contrasena;
}

TEST_F(Formatos, CadaElementoDelModeloSobreviveAlFormatoNativo) {
    for (const rtftest::CorpusEntry& entrada : rtftest::corpus()) {
        SCOPED_TRACE(entrada.name);
        terdoc::Document modelo;
        entrada.build(modelo);
        if (const QString contrasena = ContrasenaDe(modelo); !contrasena.isEmpty()) {
            for (int i = 0; i < 3; ++i) {
                m_responder.answerDialog([contrasena](QDialog& d) {
                    d.findChild<QLineEdit*>("1009")->setText(contrasena);
                    d.accept();
                    return d.result();
                });
            }
        }
        const QString rtf = Ruta(QString::fromLatin1(entrada.name).replace(' ', '_') + ".rtf");
        ASSERT_TRUE(writeFile(rtf, rtf::write(modelo)));
        Ventana& original = Abrir(rtf);
        original.doc.m_strTitulo = "T";
        const QString dqn = CambiarExtension(rtf, ".dqn");
        ASSERT_TRUE(original.doc.OnSaveDocument(dqn));
        original.doc.DesbloquearArchivo();
        Ventana& leido = Abrir(dqn);
        EXPECT_EQ(leido.RTF(), original.RTF());
        // and back to RTF: the same bytes as the first load gives
        ASSERT_TRUE(leido.doc.OnSaveDocument(rtf));
        EXPECT_EQ(Abrir(rtf).RTF(), original.RTF());
    }
}

TEST_F(Formatos, MetadatosEnElEncabezadoYEnLaInformacionRTF) {
    Ventana v;
    v.Escribir("Texto");
    v.doc.m_strTitulo = "Plantilla de carta";
    v.doc.m_strAutor = "Luis";
    v.doc.m_strOrganizacion = "Instituto";
    v.doc.m_strComentarios = "Uso interno";
    v.doc.m_strClave = QString(QChar(0xE1));  // the scrambled byte 0xE1
    v.doc.m_strFirma = "MIIB\x01";
    v.doc.m_bPlantilla = TRUE;
    const QString rtf = Ruta("p.rtf");
    ASSERT_TRUE(v.doc.OnSaveDocument(rtf));
    v.doc.DesbloquearArchivo();
    const QByteArray bytes = readFile(rtf);
    EXPECT_TRUE(bytes.contains("<Plantilla:1:S><Clave:2:E1><Firma:A:4D49494201>"))
        << bytes.constData();

    // The quick read of the "Nuevo" dialog looks for the plain template comment only.
    bool bPlantilla = true;
    QString strTitulo, strDescripcion;
    ASSERT_TRUE(LeerEncabezadoRTFInfo(rtf, bPlantilla, strTitulo, strDescripcion));
    EXPECT_FALSE(bPlantilla);
    EXPECT_EQ(strTitulo, "Plantilla de carta");
    EXPECT_EQ(strDescripcion, "Uso interno");

    for (const QString& ruta : {rtf, Ruta("p.dqn")}) {
        if (ruta.endsWith(".dqn")) {
            ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
            v.doc.DesbloquearArchivo();
        }
        m_responder.answerDialog([](QDialog&) { return int(framework::IDCANCEL); });
        Ventana& cancelada = Abrir(ruta, false);  // protected: the password is asked first
        EXPECT_EQ(cancelada.doc.m_strClave, QString(QChar(0xE1))) << qPrintable(ruta);
        EXPECT_EQ(cancelada.doc.m_strFirma, "MIIB\x01") << qPrintable(ruta);
        EXPECT_TRUE(cancelada.doc.m_bPlantilla) << qPrintable(ruta);
        EXPECT_EQ(cancelada.doc.m_strOrganizacion, "Instituto") << qPrintable(ruta);
    }
}

// A title or comments that begin with a letter the RTF text escapes ("Índice") are still found
// by the quick read of the "Nuevo" dialog, which looks for the word and one space before them.
TEST_F(Formatos, LaLecturaRapidaHallaTitulosQueEmpiezanConAcento) {
    Ventana v;
    v.Escribir("Texto");
    v.doc.m_strTitulo = QString::fromUtf8("Índice");
    v.doc.m_strComentarios = QString::fromUtf8("Árbol de contenidos");
    v.doc.m_bPlantilla = TRUE;
    const QString rtf = Ruta("indice.rtf");
    ASSERT_TRUE(v.doc.OnSaveDocument(rtf));
    v.doc.DesbloquearArchivo();
    bool bPlantilla = false;
    QString strTitulo, strDescripcion;
    ASSERT_TRUE(LeerEncabezadoRTFInfo(rtf, bPlantilla, strTitulo, strDescripcion));
    EXPECT_TRUE(bPlantilla);
    EXPECT_EQ(strTitulo, QString::fromUtf8("Índice"));
    EXPECT_EQ(strDescripcion, QString::fromUtf8("Árbol de contenidos"));
}

TEST_F(Formatos, SinTituloLosMetadatosVienenDelCuerpo) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\info{\\title Del cuerpo}{\\author Eva}{\\company Org}{\\doccomm Nota}"
        "{\\comment <Plantilla:1:S><Clave:2:E1>}}Texto\\par}";
    const QString ruta = Ruta("sin_titulo.dqn");
    ASSERT_TRUE(writeFile(ruta, Nativo(0x2001, rtf)));
    m_responder.answerDialog([](QDialog&) { return int(framework::IDCANCEL); });
    const Ventana& v = Abrir(ruta, false);
    EXPECT_EQ(v.doc.m_strTitulo, "Del cuerpo");
    EXPECT_EQ(v.doc.m_strAutor, "Eva");
    EXPECT_EQ(v.doc.m_strOrganizacion, "Org");
    EXPECT_EQ(v.doc.m_strComentarios, "Nota");
    EXPECT_TRUE(v.doc.m_bPlantilla);
    EXPECT_EQ(v.doc.m_strClave, QString(QChar(0xE1)));

    // With a title in the header, the header wins.
    ASSERT_TRUE(
        writeFile(ruta, Nativo(0x2001, "{\\rtf1\\ansi{\\info{\\title Otro}}x\\par}", "Propio")));
    EXPECT_EQ(Abrir(ruta).doc.m_strTitulo, "Propio");
}

TEST_F(Formatos, VersionesYArchivosDanados) {
    const QByteArray rtf = "{\\rtf1\\ansi Texto de prueba\\par}";
    const QByteArray bueno = Nativo(0x2001, rtf, "T");
    struct Caso {
        const char* nombre;
        QByteArray bytes;
        const char* mensaje;  // nullptr: it opens
    };
    QByteArray firmaMala = bueno;
    firmaMala[3] = 'q';
    const Caso kCasos[] = {
        {"0x2001", bueno, nullptr},
        {"0x2000", Nativo(0x2000, rtf, "T"), nullptr},
        {"0x2002", Nativo(0x2002, rtf, "T"), kFormatoNoValido},
        {"firma", firmaMala, kFormatoNoValido},
        {"vacío", "", kIncompleto},
        {"cortado en la firma", bueno.left(6), kIncompleto},
        {"cortado en el encabezado", bueno.left(20), kIncompleto},
        {"cuerpo corto", bueno.left(bueno.size() - 5), kIncompleto},
        {"otro programa", "PK\x03\x04 no es un documento", kFormatoNoValido},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        testsupport::ScriptedResponder r;
        if (c.mensaje) r.answerMessage(framework::IDOK);
        const QString ruta = Ruta(QString::fromUtf8(c.nombre).replace(' ', '_') + ".dqn");
        ASSERT_TRUE(writeFile(ruta, c.bytes));
        Ventana& v = Abrir(ruta, !c.mensaje);
        if (c.mensaje) {
            EXPECT_EQ(r.messageTexts(), QStringList{c.mensaje});
        } else {
            EXPECT_TRUE(v.RTF().contains("Texto de prueba"));
            EXPECT_EQ(v.doc.m_strTitulo, "T");
        }
        EXPECT_EQ(readFile(ruta), c.bytes);  // a refused file is left as it was
        EXPECT_EQ(bool(v.doc.m_bBloqueado), !c.mensaje);
    }
}

TEST_F(Formatos, UnArchivoAnteriorSinLectorQuedaVacioYSinMensaje) {
    const QString ruta = Ruta("antiguo.dqn");
    ASSERT_TRUE(writeFile(ruta, Nativo(0x1FFF, "{\\rtf1\\ansi Texto viejo\\par}", "T")));
    const Ventana& v = Abrir(ruta);
    EXPECT_FALSE(v.RTF().contains("Texto viejo"));
    EXPECT_TRUE(v.doc.m_strTitulo.isEmpty());
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Formatos, ExtensionDesconocidaRechazadaSinTocarla) {
    const QString ruta = Ruta("foto.png");
    const QByteArray bytes("\x89PNG\r\n\x1a\n datos", 15);
    ASSERT_TRUE(writeFile(ruta, bytes));
    m_responder.answerMessage(framework::IDOK);
    m_responder.answerMessage(framework::IDOK);
    Abrir(ruta, false);
    EXPECT_EQ(m_responder.messageTexts(),
              (QStringList{QString::fromUtf8("La extensión \"png\" no es permitida.\n\nLos "
                                             "documentos del QNEditor sólo pueden tener la "
                                             "extensión \"dqn\" o \"rtf\"."),
                           kFormatoNoValido}));
    EXPECT_EQ(readFile(ruta), bytes);
}

TEST_F(Formatos, AbrirYGuardarSinCambiosConservaTextoYFormatos) {
    const QString docx = Ruta("carta.docx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QN_DATOS_PRUEBA "/carta.docx"), docx));
    const QByteArray rtfDocx = Abrir(docx).RTF();
    EXPECT_TRUE(rtfDocx.contains("prueba"));
    EXPECT_TRUE(rtfDocx.contains("\\b"));
    EXPECT_TRUE(rtfDocx.contains("\\i"));
    // A DOCX is only read: Save keeps it in a format the editor writes.
    for (const char* extension : {".rtf", ".dqn", ".bkqn"}) {
        SCOPED_TRACE(extension);
        const QString ruta = CambiarExtension(docx, extension);
        ASSERT_TRUE(m_ventanas.front()->doc.OnSaveDocument(ruta));
        Ventana& v = Abrir(ruta);
        const QByteArray antes = v.RTF();
        ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
        EXPECT_EQ(Abrir(ruta).RTF(), antes);
        EXPECT_TRUE(antes.contains("Segunda l\\'ednea")) << antes.constData();
    }
    // A backup that holds RTF reads as RTF; the others as native.
    const QString bkqn = Ruta("rtf_dentro.bkqn");
    ASSERT_TRUE(QFile::copy(CambiarExtension(docx, ".rtf"), bkqn));
    EXPECT_TRUE(Abrir(bkqn).RTF().contains("prueba"));
}

// A letterhead keeps its table in the page header, logo and office's name, through the RTF and
// the native file the editor writes.
TEST_F(Formatos, LaTablaDelEncabezadoSigueEnElEncabezado) {
    const QString rtf = Ruta("membrete.rtf");
    ASSERT_TRUE(writeFile(
        rtf, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\sectd{\header \trowd\cellx3000\cellx6000)"
             R"(\pard\intbl Logo\cell Oficina\cell\row\pard Linea\par}\pard Cuerpo\par})"));
    const QStringList esperado = {"E| Logo", "E| Oficina", "E| Linea", "Cuerpo"};
    Ventana& carta = Abrir(rtf);
    EXPECT_EQ(ContenidoDe(carta.te()), esperado);
    carta.doc.m_strTitulo = "Carta";
    for (const char* nombre : {"copia.rtf", "copia.dqn"}) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(carta.doc.OnSaveDocument(Ruta(nombre)));
        carta.doc.DesbloquearArchivo();
        EXPECT_EQ(ContenidoDe(Abrir(Ruta(nombre)).te()), esperado);
    }
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Formatos, ExtensionNoPermitidaAlGuardarPideGuardarComo) {
    Ventana v;
    v.Escribir("algo");
    for (const char* nombre : {"x.docx", "x.txt", "x", "x.dqn.bak"}) {
        v.doc.m_publicados.clear();
        EXPECT_FALSE(v.doc.OnSaveDocument(Ruta(nombre))) << nombre;
        EXPECT_FALSE(QFile::exists(Ruta(nombre))) << nombre;
        EXPECT_EQ(v.doc.m_publicados, std::vector<UINT>{framework::ID_FILE_SAVE_AS}) << nombre;
    }
    EXPECT_TRUE(v.doc.OnSaveDocument(Ruta("x.TMP")));
    EXPECT_TRUE(m_responder.messages().empty());
}

}  // namespace
