// The enabled and checked states of the view's commands in the states that change them, and the
// general editing commands run through the view's command routing.

#include "comandos_fixture.h"

#include "dialogs/ConfigurarPaginaDlg.h"
#include "dialogs/DialogosEdicion.h"
#include "framework/interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>

namespace {

enum Estado { kSinSeleccion, kConSeleccion, kSoloLectura, kEnTabla, kEstados };

// Enabled in each state: no selection, "uno" selected, the same read-only, caret in a table.
struct CasoHabilitado {
    UINT nID;
    const char* nombre;
    bool habilitado[kEstados];
};
const CasoHabilitado kHabilitados[] = {
    {57635, "Cortar", {false, true, false, false}},
    {57634, "Copiar", {false, true, true, false}},
    {57642, "Seleccionar Todo", {true, true, true, true}},
    {57605, "Configurar página", {true, true, false, true}},
    {32823, "Ir a", {true, true, true, true}},
    {32817, "Ctrl+Alt+T", {true, true, true, true}},
    {32815, "Salto de página", {true, true, false, false}},
    {32903, "Marco", {true, true, false, true}},
    {32788, "Inserta número de página", {true, true, false, true}},
    {32820, "Cambiar mayúsculas", {false, true, false, false}},
    {32780, "Ortografía", {true, true, false, true}},
    {32806, "Encabezado y pie", {true, true, false, true}},
    {32783, "Negrita", {true, true, false, true}},
    {32881, "Texto Sensible", {true, true, false, true}},
    {32790, "Centrar", {true, true, false, true}},
    {3871, "Espacio 1,5", {true, true, false, true}},
    {32781, "Párrafo", {true, true, false, true}},
    {32805, "Aumentar la sangría", {true, true, false, true}},
    {32803, "Viñetas", {true, true, false, true}},
    {32802, "Bordes", {true, true, false, true}},
    {32787, "Color Texto", {true, true, false, true}},
    {32809, "Tabla", {true, true, false, true}},
    {32812, "Columnas a la izquierda", {false, false, false, true}},
    {32851, "Columnas a la derecha", {false, false, false, true}},
    {32852, "Filas en la parte inferior", {false, false, false, true}},
    {32813, "Combinar celdas", {false, false, false, true}},
    {32833, "Seleccionar tabla", {false, false, false, true}},
    {32849, "Eliminar filas", {false, false, false, true}},
    {32892, "Alinear en el centro", {false, false, false, true}},
    {32858, "Convertir texto en tabla", {false, true, false, false}},
};

TEST_F(ComandosTest, CadaComandoSeHabilitaSegunElEstado) {
    for (int e = 0; e < kEstados; ++e) {
        m_pVista->NuevoContenido();
        soloLectura(FALSE);
        escribir("uno dos\r");
        if (e == kConSeleccion || e == kSoloLectura) seleccionar(0, 3);
        if (e == kSoloLectura) soloLectura(TRUE);
        if (e == kEnTabla) {
            ASSERT_NE(ter::TerInsertTable(te(), 2, 2, FALSE), 0);
            ASSERT_TRUE(ter::TerGoToCell(te(), ter::kCurrentTable, 0, 0, 0, FALSE));
        }
        for (const CasoHabilitado& c : kHabilitados)
            EXPECT_EQ(habilitado(c.nID), c.habilitado[e]) << c.nombre << " in state " << e;
    }
}

TEST_F(ComandosTest, LasMarcasSiguenAlControl) {
    escribir("uno dos");
    seleccionar(0, 3);
    EXPECT_EQ(marcado(32783), 0);
    ejecutar(32783);
    EXPECT_EQ(marcado(32783), 1) << "Negrita";
    ejecutar(32791);
    EXPECT_EQ(marcado(32791), 1) << "Alinear a la derecha";
    EXPECT_EQ(marcado(32789), 0) << "Alinear a la izquierda";
    EXPECT_EQ(marcado(32806), 0);
    ejecutar(32806);
    EXPECT_EQ(marcado(32806), 1) << "Encabezado y pie";
}

TEST_F(ComandosTest, UnDocumentoDeSoloLecturaDeshabilitaLoEditableAunqueElControlLoPermita) {
    escribir("uno dos");
    seleccionar(0, 3);
    m_pDoc->m_bSoloLectura = TRUE;  // the control alone still allows editing
    for (UINT nID : {57605u, 32806u, 32815u, 32788u, 32820u, 32803u, 32858u, 3870u, 32809u})
        EXPECT_FALSE(habilitado(nID)) << nID;
    for (UINT nID : {32783u, 57635u, 32790u})
        EXPECT_TRUE(habilitado(nID)) << "follows the control: " << nID;
}

TEST_F(ComandosTest, PortapapelesDeshacerYRehacer) {
    escribir("uno dos");
    seleccionar(0, 4);
    ejecutar(57635);  // cut
    EXPECT_EQ(texto(), "dos");
    ter::SetTerCursorAbsPos(te(), 3);
    ejecutar(57637);  // paste
    EXPECT_EQ(texto(), "dosuno ");
    ejecutar(57643);  // undo
    EXPECT_EQ(texto(), "dos");
    ejecutar(57644);  // redo
    EXPECT_EQ(texto(), "dosuno ");
}

TEST_F(ComandosTest, PegarJuntoAUnSoloCaracterSeleccionadoNoLoReemplaza) {
    escribir("abc");
    seleccionar(0, 1);
    ejecutar(57634);  // copy "a"
    seleccionar(1, 2);
    ejecutar(57637);
    EXPECT_EQ(texto(), "abac") << "the b stays, the paste goes in after it";
}

TEST_F(ComandosTest, UnaImagenSolaSePegaComoImagenAjustadaALaPagina) {
    escribir("x");
    QImage imagen(4000, 200, QImage::Format_RGB32);  // far wider than the page
    imagen.fill(Qt::red);
    auto* pDatos = new QMimeData;
    pDatos->setImageData(imagen);
    QApplication::clipboard()->setMimeData(pDatos);
    ejecutar(57637);
    ter::RECT rc{};
    ASSERT_TRUE(ter::GetTerPictureInfo(te(), 1, &rc));
    EXPECT_LT(rc.right - rc.left, 4000);

    // With text beside it, the text is pasted.
    auto* pAmbos = new QMimeData;
    pAmbos->setImageData(imagen);
    pAmbos->setText(QStringLiteral("texto"));
    QApplication::clipboard()->setMimeData(pAmbos);
    ter::SetTerCursorAbsPos(te(), 0);
    ejecutar(57637);
    EXPECT_EQ(texto().substr(0, 5), "texto");
}

TEST_F(ComandosTest, SeleccionarTodoTomaElCuerpoYDejaFueraElEncabezado) {
    escribir("uno\rdos");
    ASSERT_TRUE(ter::TerEditHeaderFooter(te(), TRUE, FALSE));
    ASSERT_TRUE(ter::TerInsertText(te(), QStringLiteral("cabeza"), FALSE));
    ter::TerRunCommand(te(), ter::ID_EDIT_HDR_FTR);
    ter::SetTerCursorAbsPos(te(), 2);
    ejecutar(57642);
    long nLongitud = 0;
    ter::HGLOBAL h = ter::GetTerSelectedText(te(), &nLongitud);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(static_cast<const char*>(ter::GlobalLock(h)), "uno\r\ndos");
    ter::GlobalUnlock(h);
    ter::GlobalFree(h);
}

TEST_F(ComandosTest, IrAUnaPaginaMasAllaDelFinalVaALaUltima) {
    for (int i = 0; i < 2; ++i) {
        escribir("p");
        ejecutar(32815);  // page break
    }
    escribir("fin");
    ASSERT_EQ(ter::TerGetPageCount(te()), 3);
    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CIrADlg&>(d);
        dlg.OnIrA(9999);  // "Ir a Final"
        return dlg.result();
    });
    ter::SetTerCursorAbsPos(te(), 0);
    ejecutar(32823);
    long l = 0;
    int c = 0;
    ter::GetTerCursorPos(te(), &l, &c);
    EXPECT_EQ(ter::GetTerLinePage(te(), l), 3) << "pages count from 1";
}

TEST_F(ComandosTest, CambiarMayusculasAplicaLaEleccion) {
    escribir("Hola mundo");
    seleccionar(0, 4);
    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CMayusculasDlg&>(d);
        dlg.m_btnMayusculas->setChecked(true);
        dlg.OnOK();
        return dlg.result();
    });
    ejecutar(32820);
    EXPECT_EQ(texto(), "HOLA mundo");
}

struct Pagina {
    int izquierdo, derecho, superior, inferior, encabezado, pie, ancho, alto, orientacion;
    int primera;
};
Pagina leerPagina(ter::HWND hTe) {
    Pagina p{};
    ter::GetTerMargins(hTe, ter::kAllSections, &p.izquierdo, &p.derecho, &p.superior, &p.inferior,
                       &p.encabezado, &p.pie);
    ter::GetTerSectionPageSize(hTe, 0, &p.ancho, &p.alto, &p.orientacion);
    int nFormato = 0, nReinicio = 0;
    ter::GetTerPageNumbering(hTe, -1, &nFormato, &nReinicio, &p.primera);
    return p;
}

TEST_F(ComandosTest, ConfigurarPaginaMuestraLaSeccionYAplicaSoloAlAceptar) {
    escribir("uno");
    ASSERT_TRUE(
        ter::SetTerMargins(te(), ter::kAllSections, 1701, 1134, 1440, 1440, 720, 720, FALSE));
    m_pDoc->m_nPapel = 9;
    const Pagina antes = leerPagina(te());
    QString strIzquierdo, strPapel, strPrimera;
    m_respuestas.answerDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<CConfigurarPaginaDlg&>(d);
        strIzquierdo = dlg.m_edtIzquierdo->text();
        strPapel = dlg.m_cboPapel->currentText();
        strPrimera = dlg.m_edtPrimeraPagina->text();
        dlg.m_edtIzquierdo->setText(QStringLiteral("2 cm"));
        return int(framework::IDCANCEL);
    });
    ejecutar(57605);
    EXPECT_EQ(strIzquierdo, QStringLiteral("3,00 cm"));
    EXPECT_EQ(strPapel, QStringLiteral("A4 (210 x 297 mm)"));
    EXPECT_EQ(strPrimera, QStringLiteral("1"));
    EXPECT_EQ(leerPagina(te()).izquierdo, antes.izquierdo) << "cancel changes nothing";

    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CConfigurarPaginaDlg&>(d);
        dlg.m_edtIzquierdo->setText(QStringLiteral("2 cm"));
        dlg.m_edtPrimeraPagina->setText(QStringLiteral("5"));
        dlg.m_optHorizontal->setChecked(true);
        dlg.m_cboPapel->setCurrentIndex(dlg.m_cboPapel->findData(1));  // letter
        dlg.OnOK();
        return dlg.result();
    });
    ejecutar(57605);
    const Pagina despues = leerPagina(te());
    EXPECT_EQ(despues.izquierdo, 1134);
    EXPECT_EQ(despues.derecho, 1134);
    EXPECT_EQ(despues.primera, 5);
    EXPECT_EQ(despues.orientacion, ter::DMORIENT_LANDSCAPE);
    EXPECT_EQ(despues.ancho, 15840) << "letter, landscape";
    EXPECT_EQ(despues.alto, 12240);
}

TEST_F(ComandosTest, CtrlAltTMuestraElMensajeDeDrimola) {
    m_respuestas.answerMessage(framework::IDOK);
    ejecutar(32817);
    ASSERT_EQ(m_respuestas.messages().size(), 1u);
    EXPECT_EQ(m_respuestas.messages()[0].text,
              QStringLiteral("No se detectó el programa Drimola. Por favor ejecútelo e intente "
                             "nuevamente."));
    EXPECT_EQ(m_respuestas.messages()[0].type & framework::MB_ICONMASK,
              framework::MB_ICONINFORMATION);
}

TEST_F(ComandosTest, OrtografiaDeUnDocumentoVacioNoHaceNada) {
    ejecutar(32780);
    EXPECT_TRUE(m_respuestas.messages().empty());
}

}  // namespace
