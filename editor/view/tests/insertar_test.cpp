// The insert commands through the command routing: pictures, footnotes, bookmarks, symbols, and
// the read-only and template rules of their update handlers.

#include "insertar_fixture.h"

#include "app/ajustes.h"
#include "dialogs/DialogosEdicion.h"
#include "dialogs/MarcadorDlg.h"
#include "dialogs/SimboloDlg.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The smallest GIF: Qt reads GIF but does not write it.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

class InsertarTest : public InsertarFixture {
protected:
    QString imagen(const char* szNombre, const char* szFormato) {
        const QString strRuta = m_dir.filePath(QString::fromLatin1(szNombre));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        EXPECT_TRUE(img.save(strRuta, szFormato)) << szNombre;
        return strRuta;
    }
    QTemporaryDir m_dir;
};

TEST_F(InsertarTest, ImagenesDeCadaFormato) {
    QFile gif(m_dir.filePath("punto.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(kGif);
    gif.close();
    const QString archivos[] = {imagen("a.png", "PNG"), imagen("b.jpg", "JPG"),
                                imagen("c.bmp", "BMP"), gif.fileName()};
    int nImagenes = 0;
    for (const QString& strRuta : archivos) {
        const long nAntes = longitud();
        elegirArchivo(strRuta);
        ejecutar(ID_IMAGEN);
        EXPECT_EQ(longitud(), nAntes + 1) << strRuta.toStdString();
        ter::RECT rc{};
        EXPECT_TRUE(ter::GetTerPictureInfo(te(), ++nImagenes, &rc)) << strRuta.toStdString();
    }
    EXPECT_TRUE(m_respuestas.messages().empty());
}

TEST_F(InsertarTest, UnArchivoQueNoEsImagenNoInsertaNada) {
    const QString strTexto = m_dir.filePath("nota.png");
    QFile archivo(strTexto);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("esto no es una imagen");
    archivo.close();
    escribir("Texto");
    m_respuestas.answerMessage(framework::IDOK);
    elegirArchivo(strTexto);
    ejecutar(ID_IMAGEN);
    EXPECT_EQ(texto(), "Texto");
    EXPECT_EQ(m_respuestas.messageTexts(),
              QStringList{QStringLiteral("No se pudo insertar la imagen solicitada.")});
    EXPECT_EQ(m_respuestas.messages()[0].type & framework::MB_ICONMASK,
              framework::MB_ICONINFORMATION);

    // Cancelling the file dialog changes nothing.
    elegirArchivo(QString());
    ejecutar(ID_IMAGEN);
    EXPECT_EQ(texto(), "Texto");
}

TEST_F(InsertarTest, NotaAlPieYNotaAlFinal) {
    for (const bool bAlPie : {true, false}) {
        m_respuestas.answerDialog([bAlPie](QDialog& d) {
            auto& dlg = dynamic_cast<CNotaAlPieDlg&>(d);
            dlg.m_edMarca->setText(bAlPie ? "1" : "a");
            dlg.m_edTexto->setText(bAlPie ? "Fuente: archivo" : "Véase el anexo");
            (bAlPie ? dlg.m_btnAlPie : dlg.m_btnAlFinal)->setChecked(true);
            dlg.OnOK();
            return dlg.result();
        });
        ejecutar(ID_NOTA_PIE);
    }
    // Each note leaves its mark in the text; the control keeps the note's kind with it.
    EXPECT_EQ(texto().substr(0, 1), "1");
    ter::SetTerSaveFormat(te(), ter::SAVE_RTF);
    long nLong = 0;
    ter::HGLOBAL h = ter::TerSaveToMemory(te(), &nLong);
    ASSERT_NE(h, nullptr);
    const QByteArray rtf(static_cast<const char*>(ter::GlobalLock(h)), nLong);
    ter::GlobalUnlock(h);
    ter::GlobalFree(h);
    ter::SetTerSaveFormat(te(), ter::SAVE_DEFAULT);
    EXPECT_TRUE(rtf.contains("Fuente: archivo"));
    EXPECT_TRUE(rtf.contains("\\ftnalt")) << "the second note is an endnote";

    // A cancelled dialog inserts nothing.
    const long nAntes = longitud();
    m_respuestas.answerDialog([](QDialog&) { return int{framework::IDCANCEL}; });
    ejecutar(ID_NOTA_PIE);
    EXPECT_EQ(longitud(), nAntes);
}

TEST_F(InsertarTest, MarcadorAgregadoEnElCursor) {
    escribir("Uno dos");
    ter::SetTerCursorAbsPos(te(), 4);
    m_respuestas.answerDialog([this](QDialog& d) {
        auto& dlg = dynamic_cast<CMarcadorDlg&>(d);
        EXPECT_EQ(dlg.m_hWndTer, te());
        dlg.m_edNombre->setText("segundo");
        dlg.OnCambioNombre();
        dlg.m_btnAgregar->click();
        return dlg.result();
    });
    ejecutar(ID_MARCADOR);
    ter::SetTerCursorAbsPos(te(), 0);
    ASSERT_TRUE(ter::TerGoToBookmark(te(), "segundo", FALSE));
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), 4);
}

TEST_F(InsertarTest, SimboloEnSuFuenteYLaEscrituraSigueEnLaAnterior) {
    ter::SetTerFont(te(), "DejaVu Sans", FALSE);
    escribir("ab");
    ter::TerSelectRange(te(), 1, ter::kAbsoluteColumn, 2, ter::kAbsoluteColumn, FALSE);
    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CSimboloDlg&>(d);
        dlg.m_strFuente = "DejaVu Serif";
        dlg.m_nCaracter = 0xA9;  // ©
        return int{framework::IDOK};
    });
    ejecutar(ID_SIMBOLO);
    escribir("c");
    EXPECT_EQ(texto(),
              "a\xA9"
              "c")
        << "the selection was replaced by the symbol";
    char szFuente[64] = {};
    const auto fuenteEn = [&](long nPos) {
        long nLinea = 0;
        int nCol = 0;
        ter::TerPosToLineCol(te(), nPos, &nLinea, &nCol);
        int nPuntos = 0;
        UINT nEstilo = 0;
        ter::GetFontInfo(te(), ter::GetTerFontId(te(), nLinea, nCol), szFuente, &nPuntos, &nEstilo);
        return std::string(szFuente);
    };
    EXPECT_EQ(fuenteEn(1), "DejaVu Serif");
    EXPECT_EQ(fuenteEn(2), "DejaVu Sans");
}

TEST_F(InsertarTest, SoloLecturaYPlantillaDecidenQueSePuedeInsertar) {
    struct Caso {
        BOOL bSoloLectura, bPlantilla;
        bool bInsertar, bCampo;
    };
    const Caso casos[] = {
        {FALSE, FALSE, true, false},
        {FALSE, TRUE, true, true},
        {TRUE, TRUE, false, false},
        {TRUE, FALSE, false, false},
    };
    for (const Caso& c : casos) {
        m_pDoc->m_bSoloLectura = c.bSoloLectura;
        m_pDoc->m_bPlantilla = c.bPlantilla;
        for (UINT nId : {ID_IMAGEN, ID_NOTA_PIE, ID_MARCADOR, ID_HIPERVINCULO, ID_SIMBOLO})
            EXPECT_EQ(habilitado(nId), c.bInsertar) << nId << " " << c.bSoloLectura;
        EXPECT_EQ(habilitado(ID_INSERTAR_CAMPO), c.bCampo) << c.bSoloLectura << " " << c.bPlantilla;
    }
}

}  // namespace
