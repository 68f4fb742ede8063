// The split of selected text into table rows and cells.

#include "view/texto_a_tabla.h"

#include <gtest/gtest.h>

namespace {

struct CasoDivision {
    const char* descripcion;
    const char* texto;
    bool bTabulaciones;
    int nBlancos;  // minimum run of blanks that ends a cell; 0 none
    std::vector<QStringList> filas;
    int nColumnas;
};

TEST(DividirTextoEnCeldas, CasosDeSeparacion) {
    const QString tab = QStringLiteral("\t");
    const CasoDivision kCasos[] = {
        {"rows of uneven length",
         "uno\tdos\r\ntres\tcuatro\tcinco",
         true,
         0,
         {{"uno", "dos"}, {"tres", "cuatro", "cinco"}},
         3},
        {"two tabs count as one", "a\t\tb", true, 0, {{"a", "b"}}, 2},
        {"blank lines give no rows",
         "a\tb\r\n\r\n\r\nc\td\r\n",
         true,
         0,
         {{"a", "b"}, {"c", "d"}},
         2},
        {"a line of separators and blanks gives no row",
         "a\r\n\t \t\r\nb",
         true,
         0,
         {{"a"}, {"b"}},
         1},
        {"blanks at 2: a single blank stays in the cell",
         "Juan  Perez 45",
         false,
         2,
         {{"Juan", "Perez 45"}},
         2},
        {"blanks at 3: two blanks stay inside", "a  b   c", false, 3, {{"a  b", "c"}}, 2},
        {"the last line without a break, last character included",
         "a\tb\r\nc\td",
         true,
         0,
         {{"a", "b"}, {"c", "d"}},
         2},
        {"blanks around cells are dropped", " a \t b \r\n", true, 0, {{"a", "b"}}, 2},
        {"tabs and blanks together", "a\tb  c", true, 2, {{"a", "b", "c"}}, 3},
        {"a lone LF ends a row as CR LF does", "a\tb\nc", true, 0, {{"a", "b"}, {"c"}}, 2},
        {"less than two characters gives nothing", "a", true, 0, {}, 0},
    };
    for (const CasoDivision& c : kCasos) {
        const CDivisionTexto d = DividirTextoEnCeldas(
            QString::fromLatin1(c.texto), c.bTabulaciones ? tab : QString(), c.nBlancos);
        EXPECT_EQ(d.filas, c.filas) << c.descripcion;
        EXPECT_EQ(d.nFilas, static_cast<int>(c.filas.size())) << c.descripcion;
        EXPECT_EQ(d.nColumnas, c.nColumnas) << c.descripcion;
    }
}

TEST(DividirTextoEnCeldas, UnaFilaDeMasDeVeinteCeldasDetieneLaDivision) {
    QStringList celdas;
    for (int i = 0; i < 21; ++i) celdas << QString::number(i);
    const QString texto =
        QStringLiteral("a\tb\r\n") + celdas.join(u'\t') + QStringLiteral("\r\nc\td");
    const CDivisionTexto d = DividirTextoEnCeldas(texto, QStringLiteral("\t"), 0);
    EXPECT_EQ(d.nColumnas, 21);
    EXPECT_EQ(d.nFilas, 2) << "the rows after the wide one are not read";
}

}  // namespace
