// Fitting a picture to the printable area of the page.

#include "vista_fixture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

TEST_F(VistaTest, AjustarImagenAPaginaReduceSoloLoQueNoCabe) {
    // Letter paper, 12240 by 15840 twips. The margins leave 4536 twips (8 cm) of width, since
    // 1.35 times the side margins is taken, and 11520 twips of height.
    ASSERT_TRUE(
        ter::SetTerMargins(te(), ter::kAllSections, 2853, 2854, 1440, 1440, 720, 720, FALSE));
    const struct {
        int ancho, alto;                  // pixels, 15 twips each
        int anchoEsperado, altoEsperado;  // after fitting
    } kCasos[] = {
        {378, 100, 302, 80},   // 10 cm on 8 cm: 0.8
        {200, 100, 200, 100},  // fits
        {100, 1000, 76, 768},  // too tall: the height decides
    };
    QTemporaryDir dir;
    for (const auto& c : kCasos) {
        QImage imagen(c.ancho, c.alto, QImage::Format_RGB32);
        imagen.fill(Qt::blue);
        const QString strRuta = dir.filePath(QStringLiteral("%1x%2.png").arg(c.ancho).arg(c.alto));
        ASSERT_TRUE(imagen.save(strRuta));
        m_pVista->NuevoContenido();
        const int nImagen = ter::TerInsertPictureFile(te(), strRuta, TRUE, 0, FALSE);
        ASSERT_GT(nImagen, 0);
        ter::RECT rc{};
        ASSERT_TRUE(ter::GetTerPictureInfo(te(), nImagen, &rc));
        ASSERT_EQ(rc.right - rc.left, c.ancho);

        m_pVista->AjustarImagenAPagina(nImagen);
        ASSERT_TRUE(ter::GetTerPictureInfo(te(), nImagen, &rc));
        EXPECT_EQ(rc.right - rc.left, c.anchoEsperado) << c.ancho << "x" << c.alto;
        EXPECT_EQ(rc.bottom - rc.top, c.altoEsperado) << c.ancho << "x" << c.alto;
    }
    m_pVista->AjustarImagenAPagina(999);  // no such picture: nothing happens
}

}  // namespace
