// The table commands and the conversion of selected text into a table, through the view's
// command routing.

#include "comandos_fixture.h"

#include "dialogs/DialogosEdicion.h"
#include "dialogs/TextoATablaDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

enum : UINT {
    ID_TABLA = 32809,
    ID_COLUMNAS_DERECHA = 32851,
    ID_FILAS_INFERIOR = 32852,
    ID_COLUMNAS_IZQUIERDA = 32812,
    ID_SELECCIONAR_FILA = 32838,
    ID_ELIMINAR_TABLA = 32847,
    ID_ALINEAR_ABAJO = 32893,
    ID_TEXTO_EN_TABLA = 32858,
};

class TablaTest : public ComandosTest {
protected:
    struct Tamano {
        int filas = 0, columnas = 0;
        bool operator==(const Tamano&) const = default;
    };
    Tamano tamano() {
        Tamano t;
        ter::GetTerTableSize(te(), &t.filas, &t.columnas);
        return t;
    }
    std::pair<int, int> celda() {
        int f = -1, c = -1;
        ter::GetTerCellPos(te(), &f, &c);
        return {f, c};
    }
    // The text of a cell, read by selecting it.
    std::string textoCelda(int f, int c) {
        ter::TerGoToCell(te(), ter::kCurrentTable, f, c, 0, FALSE);
        ter::TerSelectCell(te(), FALSE);
        long n = 0;
        std::string s;
        if (ter::HGLOBAL h = ter::GetTerSelectedText(te(), &n)) {
            s = static_cast<const char*>(ter::GlobalLock(h));
            ter::GlobalUnlock(h);
            ter::GlobalFree(h);
        }
        ter::TerDeselect(te(), FALSE);
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == '\t'))
            s.pop_back();
        return s;
    }
    // Answers the text-to-table dialog with the given choices and OK.
    void responderTextoATabla(bool bTabulaciones, bool bEspacios, int nEspacios = 2) {
        m_respuestas.answerDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<CTextoATablaDlg&>(d);
            dlg.m_chkTabulaciones->setChecked(bTabulaciones);
            dlg.m_chkEspacios->setChecked(bEspacios);
            dlg.m_edtEspacios->setText(QString::number(nEspacios));
            dlg.OnOK();
            return dlg.result();
        });
    }
};

TEST_F(TablaTest, InsertarTablaAbreConCincoColumnasYDosFilasYBordesDeVeinte) {
    int nColumnas = 0, nFilas = 0;
    m_respuestas.answerDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<CInsertarTablaDlg&>(d);
        nColumnas = dlg.m_edColumnas->text().toInt();
        nFilas = dlg.m_edFilas->text().toInt();
        dlg.m_edColumnas->setText(QStringLiteral("3"));
        dlg.OnOK();
        return dlg.result();
    });
    ejecutar(ID_TABLA);
    EXPECT_EQ(nColumnas, 5);
    EXPECT_EQ(nFilas, 2);
    EXPECT_EQ(tamano(), (Tamano{2, 3}));
    for (int i = 0; i < 6; ++i) {
        int a[4] = {};
        ter::GetTerCellBorders(te(), i, &a[0], &a[1], &a[2], &a[3]);
        for (int w : a) EXPECT_EQ(w, 20) << "cell " << i;
    }
    // One command, one step of the history: a single undo takes the table and its borders.
    ASSERT_TRUE(ter::TerRunCommand(te(), ter::ID_UNDO));
    EXPECT_FALSE(ter::GetTerTableSize(te(), nullptr, nullptr));
    EXPECT_NE(ter::GetTerCommandEnable(te(), ter::ID_UNDO), ter::kCommandEnabled);
}

TEST_F(TablaTest, ColumnasALaDerechaYFilasDebajo) {
    struct Caso {
        UINT nID;
        int f, c;  // the caret's cell
        Tamano despues;
        std::pair<int, int> celdaDespues;
    };
    const Caso kCasos[] = {
        {ID_COLUMNAS_DERECHA, 0, 2, {2, 4}, {0, 3}},  // last column: one more at the end
        {ID_COLUMNAS_DERECHA, 1, 0, {2, 4}, {1, 1}},  // first column: the new one is the second
        {ID_FILAS_INFERIOR, 1, 1, {3, 3}, {1, 1}},    // last row: one more at the end
        {ID_FILAS_INFERIOR, 0, 2, {3, 3}, {1, 2}},    // first row: the new one, caret in it
    };
    for (const Caso& c : kCasos) {
        m_pVista->NuevoContenido();
        ASSERT_NE(ter::TerInsertTable(te(), 2, 3, FALSE), 0);
        ter::TerGoToCell(te(), ter::kCurrentTable, 0, 0, 0, FALSE);
        ter::TerInsertText(te(), QStringLiteral("a"), FALSE);
        ter::TerGoToCell(te(), ter::kCurrentTable, c.f, c.c, 0, FALSE);
        ejecutar(c.nID);
        EXPECT_EQ(tamano(), c.despues) << c.nID << " from " << c.f << "," << c.c;
        EXPECT_EQ(celda(), c.celdaDespues) << c.nID << " from " << c.f << "," << c.c;
        EXPECT_EQ(textoCelda(0, 0), "a") << "the existing cells keep their place";
    }
}

TEST_F(TablaTest, SeleccionarEliminarYAlinearCeldas) {
    escribir("antes\r");
    ASSERT_NE(ter::TerInsertTable(te(), 2, 2, FALSE), 0);
    ter::TerGoToCell(te(), ter::kCurrentTable, 1, 0, 0, FALSE);
    ejecutar(ID_SELECCIONAR_FILA);
    EXPECT_TRUE(haySeleccion());
    ejecutar(ID_ALINEAR_ABAJO);
    ejecutar(ID_COLUMNAS_IZQUIERDA);
    EXPECT_EQ(tamano().columnas, 3);
    ejecutar(ID_ELIMINAR_TABLA);
    EXPECT_FALSE(m_pVista->EnTabla());
    EXPECT_FALSE(habilitado(ID_ELIMINAR_TABLA));
}

TEST_F(TablaTest, TextoATablaConTabulaciones) {
    escribir("uno\tdos\rtres\tcuatro\tcinco\r\rseis");
    seleccionar(0, 34);
    responderTextoATabla(true, false);
    ejecutar(ID_TEXTO_EN_TABLA);
    ASSERT_TRUE(m_pVista->EnTabla());
    EXPECT_EQ(tamano(), (Tamano{3, 3}));
    EXPECT_EQ(textoCelda(0, 1), "dos");
    EXPECT_EQ(textoCelda(0, 2), "") << "a short row leaves its last cells empty";
    EXPECT_EQ(textoCelda(1, 2), "cinco");
    EXPECT_EQ(textoCelda(2, 0), "seis") << "the last line, without its break, is a row";
    int a[4] = {};
    ter::GetTerCellBorders(te(), 4, &a[0], &a[1], &a[2], &a[3]);
    EXPECT_EQ(a[0], 20);
}

TEST_F(TablaTest, TextoATablaConEspacios) {
    escribir("Ana  Mora 45\rLuis  Vega 30");
    seleccionar(0, 25);
    responderTextoATabla(false, true, 2);
    ejecutar(ID_TEXTO_EN_TABLA);
    EXPECT_EQ(tamano(), (Tamano{2, 2}));
    EXPECT_EQ(textoCelda(0, 1), "Mora 45");
}

TEST_F(TablaTest, TextoATablaDeMasDeVeinteColumnasNoCambiaNada) {
    QStringList celdas;
    for (int i = 0; i < 21; ++i) celdas << QStringLiteral("c%1").arg(i);
    escribir(celdas.join(u'\t'));
    const std::string antes = texto();
    seleccionar(0, static_cast<long>(antes.size()));
    responderTextoATabla(true, false);
    m_respuestas.answerMessage(framework::IDOK);
    ejecutar(ID_TEXTO_EN_TABLA);
    ASSERT_EQ(m_respuestas.messages().size(), 1u);
    EXPECT_EQ(m_respuestas.messages()[0].text,
              QStringLiteral("La tabla resultante excede el número máximo permitido de 20 "
                             "columnas.\nSe detectaron 21 columnas."));
    EXPECT_FALSE(m_pVista->EnTabla());
    EXPECT_EQ(texto(), antes);
}

TEST_F(TablaTest, TextoATablaCanceladoOSinFilasDejaLaSeleccion) {
    escribir("uno\tdos");
    seleccionar(0, 7);
    m_respuestas.answerDialog([](QDialog&) { return int(framework::IDCANCEL); });
    ejecutar(ID_TEXTO_EN_TABLA);
    EXPECT_FALSE(m_pVista->EnTabla());
    EXPECT_EQ(texto(), "uno\tdos");

    m_pVista->NuevoContenido();
    escribir("    \r    ");
    seleccionar(0, 9);
    responderTextoATabla(false, true, 2);
    ejecutar(ID_TEXTO_EN_TABLA);
    EXPECT_FALSE(m_pVista->EnTabla());
    EXPECT_TRUE(haySeleccion());
}

}  // namespace
