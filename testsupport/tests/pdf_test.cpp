#include "testsupport/pdf.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

QString g_archivo;  // the failure checks below can see only globals

TEST(PdfPages, LeeCadaPaginaYFallaConLoQueNoEsUnPdf) {
    QTemporaryDir dir;
    g_archivo = dir.filePath(QStringLiteral("dos.pdf"));
    {
        QPdfWriter pdf(g_archivo);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        p.drawText(200, 200, QStringLiteral("Uno"));
        pdf.newPage();
        p.drawText(200, 200, QStringLiteral("Dos"));
    }
    const QStringList paginas = testsupport::PdfPages(g_archivo);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].trimmed(), QStringLiteral("Uno"));
    EXPECT_EQ(paginas[1].trimmed(), QStringLiteral("Dos"));

    g_archivo = dir.filePath(QStringLiteral("texto.pdf"));
    QFile texto(g_archivo);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no es un PDF\n");
    texto.close();
    for (const QString& archivo : {g_archivo, dir.filePath(QStringLiteral("no-existe.pdf"))}) {
        g_archivo = archivo;
        EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(testsupport::PdfPages(g_archivo).isEmpty()),
                                "pdftotext");
    }
}

}  // namespace
