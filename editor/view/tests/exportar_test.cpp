// PDF and HTML export through the commands: the names proposed and allowed, what the files hold,
// the document left as it was, and a failed export leaving the old file as it was.

#include "insertar_fixture.h"

#include "framework/archive.h"
#include "view/exportar_html.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

QString Herramienta(const QString& strPrograma, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(strPrograma, argumentos);
    proceso.waitForFinished(20000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

QByteArray Leer(const QString& strRuta) {
    QFile f(strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The working files that an HTML export makes beside its target.
QStringList ArchivosDeTrabajo(const QString& strCarpeta) {
    return QDir(strCarpeta).entryList(QDir::Files).filter(".HTML", Qt::CaseSensitive);
}

void Escribir(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ExportarTest : public InsertarFixture {
protected:
    // A document with accented text, a table and a picture.
    void documentoCompleto() {
        escribir(QString::fromUtf8("Señora Muñoz: el cálculo está en la tabla. "));
        const QString strImagen = m_dir.filePath("logo.png");
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(strImagen));
        ASSERT_GT(ter::TerInsertPictureFile(te(), strImagen, TRUE, 0, FALSE), 0);
        escribir("\r\n");
        ASSERT_GT(ter::TerInsertTable(te(), 2, 2, FALSE), 0);
        escribir(QString::fromUtf8("Año"));
        m_pDoc->SetPathName(m_dir.filePath("carta.dqn"), FALSE);
        m_pDoc->SetModifiedFlag(TRUE);
    }
    QTemporaryDir m_dir;
};

TEST_F(ExportarTest, PdfConElTextoYLasPaginasDelControl) {
    documentoCompleto();
    QString strPropuesto;
    QString strSufijo;
    m_respuestas.answerDialog([&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        strPropuesto = f.selectedFiles().value(0);
        strSufijo = f.defaultSuffix();
        f.selectFile(m_dir.filePath("carta.PDF"));
        return int{framework::IDOK};
    });
    ejecutar(ID_DOCUMENTO_PDF);
    EXPECT_EQ(strPropuesto, m_dir.filePath("carta.pdf")) << "the path without its extension";
    EXPECT_EQ(strSufijo, "pdf");
    const QString strPdf = m_dir.filePath("carta.PDF");
    const QString strTexto = Herramienta("pdftotext", {strPdf, "-"});
    EXPECT_TRUE(strTexto.contains(QString::fromUtf8("Señora Muñoz"))) << strTexto.toStdString();
    EXPECT_TRUE(strTexto.contains(QString::fromUtf8("Año")));
    const auto paginas =
        QRegularExpression("Pages:\\s+(\\d+)").match(Herramienta("pdfinfo", {strPdf}));
    EXPECT_EQ(paginas.captured(1).toInt(), ter::TerGetPageCount(te()));
    EXPECT_TRUE(m_pDoc->IsModified()) << "an export does not save the document";
    EXPECT_EQ(m_pDoc->GetPathName(), m_dir.filePath("carta.dqn"));
}

TEST_F(ExportarTest, HtmlDeclaraLoQueSusBytesSon) {
    documentoCompleto();
    const QString strHtml = m_dir.filePath("pagina.html");
    elegirArchivo(strHtml);
    ejecutar(ID_DOCUMENTO_HTML);
    const QByteArray bytes = Leer(strHtml);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("\n\n")) << "every line ends in CR LF";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const auto declaracion =
        QRegularExpression("charset=\"?([A-Za-z0-9_-]+)").match(QString::fromLatin1(bytes));
    ASSERT_TRUE(declaracion.hasMatch());
    auto decodificador = QStringDecoder(declaracion.captured(1).toUtf8().constData());
    ASSERT_TRUE(decodificador.isValid()) << declaracion.captured(1).toStdString();
    QTextDocument leido;
    leido.setHtml(decodificador(bytes));
    EXPECT_TRUE(leido.toPlainText().contains(QString::fromUtf8("Señora Muñoz: el cálculo")));
    EXPECT_TRUE(leido.toPlainText().contains(QString::fromUtf8("Año")));
    // The picture lies beside the page, where the page looks for it.
    const auto imagen = QRegularExpression("src=\"([^\"]+)\"").match(QString::fromLatin1(bytes));
    ASSERT_TRUE(imagen.hasMatch()) << bytes.toStdString();
    EXPECT_FALSE(QImage(m_dir.filePath(imagen.captured(1))).isNull())
        << imagen.captured(1).toStdString();
    EXPECT_EQ(ArchivosDeTrabajo(m_dir.path()), QStringList()) << "no working file left";

    // The document and the control are as they were.
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(m_pDoc->GetPathName(), m_dir.filePath("carta.dqn"));
    long nLong = 0;
    ter::HGLOBAL h = ter::TerSaveToMemory(te(), &nLong);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(QByteArray(static_cast<const char*>(ter::GlobalLock(h)), 5), "{\\rtf");
    ter::GlobalUnlock(h);
    ter::GlobalFree(h);
}

TEST_F(ExportarTest, SoloLasExtensionesDeCadaFormato) {
    escribir("Texto");
    struct Caso {
        UINT nComando;
        const char* szNombre;
        const char* szMensaje;  // null: written
    };
    const Caso casos[] = {
        {ID_DOCUMENTO_PDF, "a.txt",
         "La extensión \"txt\" no es permitida.\n\nLos documentos en formato PDF sólo pueden "
         "tener la extensión \"pdf\"."},
        {ID_DOCUMENTO_PDF, "b.Pdf", nullptr},
        {ID_DOCUMENTO_HTML, "c.pdf",
         "La extensión \"pdf\" no es permitida.\n\nLos documentos en formato HTML sólo pueden "
         "tener la extensión \"htm\" o \"html\"."},
        {ID_DOCUMENTO_HTML, "d.HTM", nullptr},
        {ID_DOCUMENTO_HTML, "e.html", nullptr},
    };
    for (const Caso& c : casos) {
        const QString strRuta = m_dir.filePath(c.szNombre);
        if (c.szMensaje) m_respuestas.answerMessage(framework::IDOK);
        elegirArchivo(strRuta);
        ejecutar(c.nComando);
        EXPECT_EQ(QFile::exists(strRuta), c.szMensaje == nullptr) << c.szNombre;
        if (c.szMensaje) {
            ASSERT_FALSE(m_respuestas.messages().empty());
            EXPECT_EQ(m_respuestas.messages().back().text, QString::fromUtf8(c.szMensaje));
            EXPECT_EQ(m_respuestas.messages().back().type & framework::MB_ICONMASK,
                      framework::MB_ICONEXCLAMATION);
        }
    }
    EXPECT_EQ(m_respuestas.messages().size(), 2u);
    EXPECT_TRUE(m_respuestas.allAnswersUsed());
}

TEST_F(ExportarTest, UnaExportacionFallidaDejaElArchivoAnterior) {
    escribir("Texto nuevo");
    const QByteArray viejo = "<html>anterior</html>\r\n";
    // The control cannot write the page's pictures: a file stands where their folder goes.
    const QString strHtml = m_dir.filePath("pagina.htm");
    Escribir(strHtml, viejo);
    Escribir(m_dir.filePath("pagina_archivos"), "no es una carpeta");
    const QString strImagen = m_dir.filePath("logo.png");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(strImagen));
    ASSERT_GT(ter::TerInsertPictureFile(te(), strImagen, TRUE, 0, FALSE), 0);
    EXPECT_FALSE(m_pVista->GuardarComoHtml(strHtml));
    EXPECT_EQ(Leer(strHtml), viejo);

    // A folder that does not exist: the menu command reports the failed command.
    m_respuestas.answerMessage(framework::IDOK);
    elegirArchivo(m_dir.filePath("no/existe.htm"));
    ejecutar(ID_DOCUMENTO_HTML);
    EXPECT_EQ(m_respuestas.messageTexts(), QStringList{"No se pudo ejecutar el comando."});
    EXPECT_THROW(m_pVista->GuardarComoHtml(m_dir.filePath("no/existe.htm")),
                 framework::CFileException);
    EXPECT_EQ(ArchivosDeTrabajo(m_dir.path()), QStringList()) << "no working file left";
}

// The control's 8-bit pages declared UTF-8; the copy declares what they are.
TEST(CorregirHtml, LaPrimeraDeclaracionPasaAWindows1252) {
    struct Caso {
        QByteArray entrada, salida;
    };
    const QByteArray kUtf8 = "<meta content=\"text/html;charset=utf-8\">";
    const QByteArray kWin = "<meta content=\"text/html;charset=windows-1252\">";
    const Caso casos[] = {
        {"<html>\n<head>\n" + kUtf8 + " " + kUtf8 + "\n<p>Se\xF1or</p>\n" + kUtf8 + "\n",
         "<html>\r\n<head>\r\n" + kWin + " " + kWin + "\r\n<p>Se\xF1or</p>\r\n" + kUtf8 + "\r\n"},
        {"<p>sin\r\ndeclaraci\xF3n</p>", "<p>sin\r\ndeclaraci\xF3n</p>\r\n"},
        {"<meta content=\"text/html; charset=utf-8\">\n",
         "<meta content=\"text/html; charset=utf-8\">\r\n"},
        {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(CorregirHtml(c.entrada), c.salida) << c.entrada.data();
}

}  // namespace
