// Printing and print preview through the framework and the control, on a machine that may have
// no printer at all.

#include "vista_fixture.h"

#include "testsupport/responder.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class ImpresionTest : public VistaTest {
protected:
    void SetUp() override {
        VistaTest::SetUp();
        QString strTexto;
        for (int i = 0; i < 90; ++i) strTexto += QStringLiteral("Línea %1\r").arg(i);
        escribir(strTexto + QStringLiteral("Fin"));
        m_nPaginas = ter::TerGetPageCount(te());
        ASSERT_GT(m_nPaginas, 1);
    }
    // A printer that writes a PDF file of the test's own, with its print information.
    framework::CPrintInfo* infoPdf() {
        m_impresora.setOutputFormat(QPrinter::PdfFormat);
        m_impresora.setOutputFileName(m_dir.filePath(QStringLiteral("salida.pdf")));
        m_info.m_pPrinter = &m_impresora;
        return &m_info;
    }
    QByteArray pdf() const {
        QFile archivo(m_impresora.outputFileName());
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    int m_nPaginas = 0;
    QTemporaryDir m_dir;
    QPrinter m_impresora;
    framework::CPrintInfo m_info;
};

TEST_F(ImpresionTest, LaVistaPreliminarDibujaTodasLasPaginas) {
    testsupport::ScriptedResponder respuestas;
    int nPaginasVistas = 0;
    respuestas.answerDialog([&](QDialog& dialogo) {
        auto* pVista = dialogo.findChild<QPrintPreviewWidget*>();
        if (!pVista) return int(framework::IDCANCEL);
        pVista->updatePreview();
        nPaginasVistas = pVista->pageCount();
        return int(framework::IDCANCEL);
    });
    EXPECT_TRUE(
        m_pVista->OnCmdMsg(framework::ID_FILE_PRINT_PREVIEW, framework::CN_COMMAND, nullptr));
    EXPECT_EQ(nPaginasVistas, m_nPaginas);
    EXPECT_TRUE(respuestas.messages().empty());
}

TEST_F(ImpresionTest, ElDialogoOfreceLasPaginasDelDocumento) {
    testsupport::ScriptedResponder respuestas;
    int nMin = 0, nMax = 0;
    respuestas.answerDialog([&](QDialog& dialogo) {
        auto* pDialogo = qobject_cast<QPrintDialog*>(&dialogo);
        if (pDialogo) {
            nMin = pDialogo->minPage();
            nMax = pDialogo->maxPage();
        }
        return int(framework::IDCANCEL);
    });
    QPrinter impresora;
    framework::CPrintInfo info;
    info.m_pPrinter = &impresora;
    EXPECT_FALSE(m_pVista->OnPreparePrinting(&info)) << "cancelled";
    EXPECT_EQ(nMin, 1);
    EXPECT_EQ(nMax, m_nPaginas);
    EXPECT_EQ(impresora.copyCount(), 1);
}

TEST_F(ImpresionTest, SinDialogoImprimeConLaImpresoraActualYOlvidaLaPeticion) {
    testsupport::ScriptedResponder respuestas;  // any dialog would fail the test
    framework::CPrintInfo* pInfo = infoPdf();
    ter::SetTerCursorPos(te(), 60, 0, FALSE);  // on the second page
    m_pVista->m_bImprimirSinDialogo = TRUE;

    ASSERT_TRUE(m_pVista->OnPreparePrinting(pInfo));
    EXPECT_FALSE(m_pVista->m_bImprimirSinDialogo);
    EXPECT_FALSE(pInfo->m_bPreview);
    EXPECT_EQ(pInfo->m_nToPage, static_cast<UINT>(m_nPaginas));
    EXPECT_EQ(pInfo->m_nCurPage, 2u) << "the caret's page";
    ASSERT_TRUE(m_pVista->PrintPages(pInfo));
    const QByteArray bytes = pdf();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), m_nPaginas)
        << "one page of output for each page of the document";
}

TEST_F(ImpresionTest, CadaPaginaSaleConLaOrientacionDeSuSeccion) {
    ASSERT_TRUE(ter::SetTerOrientation(te(), ter::DMORIENT_LANDSCAPE, FALSE));
    ASSERT_EQ(ter::GetTerPageOrientation(te(), 0), ter::DMORIENT_LANDSCAPE);
    framework::CPrintInfo* pInfo = infoPdf();
    pInfo->m_bDirect = TRUE;
    ASSERT_TRUE(m_pVista->OnPreparePrinting(pInfo));
    ASSERT_TRUE(m_pVista->PrintPages(pInfo));
    const QString strPdf = QString::fromLatin1(pdf());
    const QRegularExpression kCaja(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    int nPaginas = 0;
    for (auto it = kCaja.globalMatch(strPdf); it.hasNext(); ++nPaginas) {
        const auto m = it.next();
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";
    }
    EXPECT_EQ(nPaginas, ter::TerGetPageCount(te())) << "each page of the landscape layout";
}

}  // namespace
