// The banded report: bands filled from a record set (grouped through a shaped one), laid out
// over pages with their numbers, growing text boxes, and the preview window.

#include "forms/report.h"
#include "oleaut/convert.h"
#include "testsupport/pdf.h"
#include "testsupport/responder.h"
#include "testsupport/testdb.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using forms::DataReport;
using forms::RptControl;
using forms::RptControlKind;

RptControl Etiqueta(const QString& texto, int top, int left = 0) {
    RptControl c;
    c.caption = texto;
    c.left = left;
    c.top = top;
    c.width = 6000;
    c.height = 280;
    return c;
}
RptControl Caja(const QString& campo, int top, int left, bool crece = false) {
    RptControl c = Etiqueta({}, top, left);
    c.kind = RptControlKind::TextBox;
    c.dataField = campo;
    c.canGrow = crece;
    return c;
}

class Informe : public testing::Test {
protected:
    Informe() : db(adotest::Server::SQLite) {
        db.run(
            {QStringLiteral("CREATE TABLE t (g INTEGER, gnombre VARCHAR(30), nombre VARCHAR(30), "
                            "nota TEXT)")});
        db.writeDataSource(QStringLiteral("Informe"));
        cn.Open(
            QStringLiteral("PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Data Source=Informe;"));
    }
    ado::Recordset Abrir(const QString& sql) {
        ado::Recordset rs;
        rs.Open(sql, cn, ado::adOpenStatic, ado::adLockReadOnly);
        return rs;
    }
    // Page header with the date and page codes, a footer, and a detail of name and note.
    static void Armar(DataReport& r) {
        r.PageHeader.height = 700;
        r.PageHeader.controls = {Etiqueta(QStringLiteral("Listado al %d"), 0),
                                 Etiqueta(QStringLiteral("Página: %p de %P"), 0, 6500)};
        r.PageFooter.height = 300;
        r.PageFooter.controls = {Etiqueta(QStringLiteral("Pie 100%"), 0)};
        r.Detail.height = 620;
        r.Detail.controls = {Caja(QStringLiteral("nombre"), 0, 0),
                             Caja(QStringLiteral("nota"), 300, 600, true),
                             Etiqueta(QStringLiteral("Fin de fila"), 320, 7000)};
    }
    QStringList Paginas(DataReport& r) {
        const QString pdf = dir.filePath(QStringLiteral("informe.pdf"));
        EXPECT_TRUE(r.ExportReport(pdf));
        return testsupport::PdfPages(pdf);
    }

    adotest::TestDatabase db;
    ado::Connection cn;
    QTemporaryDir dir;
};

TEST_F(Informe, FilasEnOrdenSobrePaginasNumeradas) {
    QStringList filas;
    for (int i = 1; i <= 60; ++i) {
        db.run({QStringLiteral("INSERT INTO t VALUES (1, 'G', 'fila%1', 'n%2')")
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i)});
    }
    // One row with a note of many lines, which grows its band past a page.
    QStringList lineas;
    for (int i = 1; i <= 90; ++i) lineas << QStringLiteral("linea-%1").arg(i);
    db.run({QStringLiteral("UPDATE t SET nota = '%1' WHERE nombre = 'fila30'")
                .arg(lineas.join(QStringLiteral("\r\n")))});

    DataReport r(QStringLiteral("Prueba"));
    Armar(r);
    r.SetDate(QDate(2026, 12, 31));
    r.SetDataSource(Abrir(QStringLiteral("SELECT * FROM t ORDER BY nombre")));
    const QStringList paginas = Paginas(r);
    ASSERT_GE(paginas.size(), 4);
    const int n = static_cast<int>(paginas.size());
    QString todo;
    for (int p = 0; p < n; ++p) {
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Página: %1 de %2").arg(p + 1).arg(n)))
            << paginas[p].toStdString();
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Listado al 31/12/2026")));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Pie 100%")));
        todo += paginas[p];
    }
    // Every row once, in order; every line of the long note, and the label below it after them.
    qsizetype desde = 0;
    for (int i = 1; i <= 60; ++i) {
        const QString nombre = QStringLiteral("fila%1").arg(i, 2, 10, QLatin1Char('0'));
        const qsizetype en = todo.indexOf(nombre, desde);
        ASSERT_GE(en, 0) << nombre.toStdString();
        EXPECT_EQ(todo.indexOf(nombre, en + 1), -1);
        desde = en;
    }
    const qsizetype inicio = todo.indexOf(QStringLiteral("fila30"));
    qsizetype ultima = inicio;
    for (const QString& l : lineas) {
        const qsizetype en = todo.indexOf(QRegularExpression(l + QStringLiteral("\\b")), ultima);
        ASSERT_GT(en, ultima) << l.toStdString();
        ultima = en;
    }
    EXPECT_LT(ultima, todo.indexOf(QStringLiteral("Fin de fila"), ultima));
    EXPECT_LT(ultima, todo.indexOf(QStringLiteral("fila31")));
}

TEST_F(Informe, GruposConSusFilasYUnInformeVacio) {
    db.run({QStringLiteral("INSERT INTO t VALUES (2, 'Dos', 'b', '')"),
            QStringLiteral("INSERT INTO t VALUES (1, 'Uno', 'z', NULL)"),
            QStringLiteral("INSERT INTO t VALUES (2, 'Dos', 'a', '')")});
    DataReport r(QStringLiteral("Agrupado"));
    Armar(r);
    r.GroupHeader.height = 300;
    r.GroupHeader.controls = {Etiqueta(QStringLiteral("Grupo:"), 0),
                              Caja(QStringLiteral("gnombre"), 0, 1000)};
    const QString shape = QStringLiteral(
        "SHAPE {SELECT g, gnombre, nombre, nota FROM t ORDER BY g, nombre} AS hijos "
        "COMPUTE hijos BY 'g','gnombre'");
    r.SetDataSource(Abrir(shape), QStringLiteral("hijos"));
    QStringList paginas = Paginas(r);
    ASSERT_EQ(paginas.size(), 1);
    QStringList orden;
    for (const QString& linea : paginas[0].split(QLatin1Char('\n')))
        for (const QString& palabra : linea.simplified().split(QLatin1Char(' ')))
            if (QStringList{"Uno", "Dos", "a", "b", "z"}.contains(palabra)) orden << palabra;
    EXPECT_EQ(orden, (QStringList{"Uno", "z", "Dos", "a", "b"}));

    // A record set limited to nothing: the page with its header and footer, and no rows.
    ado::Recordset vacio = Abrir(shape);
    vacio.SetFilter(QStringLiteral("g = 7"));
    r.SetDataSource(vacio, QStringLiteral("hijos"));
    paginas = Paginas(r);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Página: 1 de 1")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("Grupo:")));

    EXPECT_FALSE(r.ExportReport(dir.filePath(QStringLiteral("no/existe/informe.pdf"))));
}

TEST_F(Informe, LaVistaPreviaPasaPorElServicioDeInteraccion) {
    db.run({QStringLiteral("INSERT INTO t VALUES (1, 'G', 'unica', '')")});
    DataReport r(QStringLiteral("Vista previa"));
    Armar(r);
    r.SetDataSource(Abrir(QStringLiteral("SELECT * FROM t")));
    testsupport::ScriptedResponder responder;
    QString titulo;
    responder.answerDialog([&](QDialog& d) {
        auto& vista = dynamic_cast<forms::ReportPreview&>(d);
        titulo = vista.windowTitle();
        EXPECT_EQ(&vista.Report(), &r);
        return framework::IDCANCEL;
    });
    EXPECT_EQ(r.Show(), framework::IDCANCEL);
    EXPECT_EQ(titulo, QStringLiteral("Vista previa"));
}

}  // namespace
