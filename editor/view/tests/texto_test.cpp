// Text insertion, word selection and the text-state snapshot on the view's control.

#include "vista_fixture.h"

#include "view/estado_texto.h"

namespace {

struct CasoInsercion {
    const char* entrada;
    const char* texto;  // as the control then holds it
};

TEST_F(VistaTest, InsertarTextoDaUnFinDeLineaPorCadaCR) {
    const CasoInsercion kCasos[] = {
        {"a\rb", "a\r\nb"},            // a lone CR gets its LF
        {"a\r\nb", "a\r\nb"},          // CR LF stays one line end
        {"a\n\nb", "a\r\n\r\nb"},      // two LFs without a CR are left as they are
        {"a\n\nb\rc", "a\r\nb\r\nc"},  // ... and with a CR they become one
        {"a\r\rb", "a\r\n\r\nb"},      // two CRs are two line ends
    };
    for (const CasoInsercion& c : kCasos) {
        m_pVista->NuevoContenido();
        EXPECT_TRUE(m_pVista->InsertarTexto(QString::fromLatin1(c.entrada), FALSE)) << c.entrada;
        EXPECT_EQ(texto(), c.texto) << c.entrada;
    }
}

TEST_F(VistaTest, InsertarTextoVacioNoInsertaNadaYTieneExito) {
    escribir("abc");
    EXPECT_TRUE(m_pVista->InsertarTexto(QString(), TRUE));
    EXPECT_EQ(texto(), "abc");
}

TEST_F(VistaTest, InsertarTextoEnUnDocumentoDeSoloLecturaFalla) {
    ter::SetTerReadOnly(te(), TRUE);
    EXPECT_FALSE(m_pVista->InsertarTexto(QStringLiteral("x"), FALSE));
}

TEST_F(VistaTest, BorrarSeleccionSinSeleccionTieneExitoYConEllaBorra) {
    escribir("uno dos");
    EXPECT_TRUE(m_pVista->BorrarSeleccion(FALSE));
    EXPECT_EQ(texto(), "uno dos");
    ter::TerSelectRange(te(), 0, ter::kAbsoluteColumn, 4, ter::kAbsoluteColumn, FALSE);
    EXPECT_TRUE(m_pVista->BorrarSeleccion(FALSE));
    EXPECT_EQ(texto(), "dos");
}

struct CasoPalabra {
    long posicion;  // of the caret
    BOOL alInicio;
    BOOL resultado;
    long inicio, fin;  // of the selection made
};

TEST_F(VistaTest, SeleccionarPalabraTomaLaPalabraEntreDelimitadores) {
    // Positions:       0123456789012345678
    escribir(QString::fromUtf8("¡Hola, señor! dos"));
    const CasoPalabra kCasos[] = {
        {3, FALSE, TRUE, 1, 5},     // inside: the whole word, "¡" and "," left out
        {1, FALSE, FALSE, 0, 0},    // just before its first letter: nothing
        {1, TRUE, TRUE, 1, 5},      // ... unless the start is asked for
        {5, FALSE, FALSE, 0, 0},    // on a delimiter
        {6, TRUE, FALSE, 0, 0},     // on a blank
        {9, FALSE, TRUE, 7, 12},    // accented letters are word characters
        {15, FALSE, TRUE, 14, 17},  // the last word runs to the end of the text
    };
    for (const CasoPalabra& c : kCasos) {
        ter::TerDeselect(te(), FALSE);
        ter::SetTerCursorAbsPos(te(), c.posicion);
        EXPECT_EQ(m_pVista->SeleccionarPalabra(FALSE, c.alInicio), c.resultado) << c.posicion;
        long l1 = 0, l2 = 0;
        int c1 = 0, c2 = 0;
        const BOOL bSeleccion = ter::GetTerSelection(te(), &l1, &c1, &l2, &c2);
        EXPECT_EQ(bSeleccion, c.resultado) << c.posicion;
        if (bSeleccion) {
            EXPECT_EQ(ter::TerLineColToPos(te(), l1, c1), c.inicio) << c.posicion;
            EXPECT_EQ(ter::TerLineColToPos(te(), l2, c2), c.fin) << c.posicion;
        } else {
            EXPECT_EQ(ter::GetTerCursorAbsPos(te()), c.posicion) << "the caret stays";
        }
    }
}

TEST_F(VistaTest, CaracterEnDaElByteYDejaElCursor) {
    escribir(QString::fromUtf8("añ\rb"));
    ter::SetTerCursorAbsPos(te(), 0);
    EXPECT_EQ(m_pVista->CaracterEn(1), 0xF1);  // ñ in Windows-1252
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), 1);
    EXPECT_EQ(m_pVista->CaracterEn(-1), 0xF1);
    EXPECT_LT(m_pVista->CaracterEn(2), 0x20);  // the paragraph's end
    EXPECT_EQ(m_pVista->CaracterEn(4), 0);     // past the text
    long l = 0;
    int c = 0;
    EXPECT_FALSE(ter::GetTerSelection(te(), &l, &c, &l, &c));
}

TEST_F(VistaTest, EstadoTextoDevuelveLaSeleccionYElCursor) {
    escribir("abcdef");
    ter::TerSelectRange(te(), 0, 1, 0, 3, FALSE);
    CEstadoTexto estado(te());
    estado.GuardarSeleccion();
    EXPECT_TRUE(estado.m_bHaySeleccion);
    ter::TerDeselect(te(), FALSE);
    ter::SetTerCursorAbsPos(te(), 6);
    estado.RestaurarSeleccion();
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), estado.m_nPosCursor);
}

TEST_F(VistaTest, EsUnCaracterSeleccionadoSoloConUnCaracterDeUnaLinea) {
    escribir("abc\rdef");
    struct Caso {
        long l1;
        int c1;
        long l2;
        int c2;
        BOOL esperado;
    };
    const Caso kCasos[] = {
        {0, 1, 0, 2, TRUE},
        {0, 1, 0, 3, FALSE},
        {0, 2, 1, 0, FALSE},
    };
    for (const Caso& c : kCasos) {
        ter::TerSelectRange(te(), c.l1, c.c1, c.l2, c.c2, FALSE);
        CEstadoTexto estado(te());
        EXPECT_EQ(estado.EsUnCaracterSeleccionado(), c.esperado) << c.c1 << "-" << c.c2;
        long l1 = 0, l2 = 0;
        int c1 = 0, c2 = 0;
        EXPECT_TRUE(ter::GetTerSelection(te(), &l1, &c1, &l2, &c2)) << "the selection is back";
    }
    ter::TerDeselect(te(), FALSE);
    CEstadoTexto sinSeleccion(te());
    EXPECT_FALSE(sinSeleccion.EsUnCaracterSeleccionado());
}

TEST_F(VistaTest, EstadoTextoDevuelveElFormatoDelCaracter) {
    ter::SetTerFont(te(), QStringLiteral("Courier New"), FALSE);
    ter::SetTerPointSize(te(), 17, FALSE);
    ter::SetTerCharStyle(te(), ter::kStyleBold | ter::kStyleItalic, TRUE, FALSE);
    ter::SetTerTextColor(te(), RGB(200, 10, 20), FALSE);
    escribir("x");
    ter::SetTerCursorAbsPos(te(), 0);
    CEstadoTexto estado(te());
    estado.GuardarRadidar();
    ASSERT_TRUE(estado.m_bRadidarGuardado);
    EXPECT_TRUE(estado.m_bColoresGuardados);

    ter::SetTerCursorAbsPos(te(), 1);
    ter::SetTerCharStyle(te(), ter::kStyleAll, FALSE, FALSE);
    ter::SetTerFont(te(), QStringLiteral("Arial"), FALSE);
    ter::SetTerPointSize(te(), 9, FALSE);
    ter::SetTerTextColor(te(), RGB(0, 0, 0), FALSE);
    estado.RestaurarRadidar();
    escribir("y");
    char szFuente[36] = {};
    int nPuntos = 0;
    UINT nEstilo = 0;
    const int nId = ter::GetTerFontId(te(), 0, 1);
    ASSERT_TRUE(ter::GetFontInfo(te(), nId, szFuente, &nPuntos, &nEstilo));
    EXPECT_STREQ(szFuente, "Courier New");
    EXPECT_EQ(nPuntos, 17);
    EXPECT_EQ(nEstilo & (ter::kStyleBold | ter::kStyleItalic), ter::kStyleBold | ter::kStyleItalic);
    COLORREF crTexto = 0, crFondo = 0;
    ASSERT_TRUE(ter::GetTerFontColors(te(), nId, &crTexto, &crFondo));
    EXPECT_EQ(crTexto, RGB(200, 10, 20));
}

}  // namespace
