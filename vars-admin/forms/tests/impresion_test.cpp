// The printed lists: the print dialog's groups, and the two reports as their PDF reads, every
// variable under the right group, by name, with the page counter.

#include "vars/dlgGrupos.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include "forms/report.h"
#include "testsupport/pdf.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

using varstest::Entradas;
using varstest::Escoger;
using varstest::Mostrar;

const QStringList kNombres = {"vAlfa", "vBeta", "vMedia", "vZeta"};

class Impresion : public varstest::BaseVars {
protected:
    void SetUp() override {
        BaseVars::SetUp();
        IniciarAplicacion();
    }
    // Three groups, one of them empty; vZeta in two groups, vMedia in none; vAlfa names a
    // format that does not exist.
    void Datos() {
        Grupo(1, QStringLiteral("Clientes"));
        Grupo(2, QStringLiteral(" Actas "));
        Grupo(3, QStringLiteral("Vacío"));
        Formato(1, QStringLiteral("Moneda"));
        Sql(QStringLiteral("UPDATE VAR_RADIDAR SET var_radidar = '#,##0.00'"));
        Sql(
            QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (1, 'vZeta', 1, 1, 'SELECT monto', "
                           "'', 'Nota de zeta', 'Moneda')"));
        Sql(
            QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (2, 'vAlfa', 2, 0, '¿Nombre?', "
                           "'&&&', '', 'NoExiste')"));
        Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (3, 'vMedia', 5, 0, '', '2', '', '')"));
        const QString crlf = db->server() == adotest::Server::SQLite
                                 ? QStringLiteral("char(13, 10)")
                                 : QStringLiteral("chr(13) || chr(10)");
        Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (4, 'vBeta', 4, 0, 'primero' || %1 "
                           "|| 'segundo', 'Escoja', '', '')")
                .arg(crlf));
        Miembro(2, 4);
        Miembro(1, 1);
        Miembro(1, 2);
        Miembro(2, 1);
    }
    // Prints the entry `grupo` of the dialog and gives the report's pages as its PDF reads.
    QStringList Imprimir(const QString& grupo) {
        QStringList paginas;
        dlgGrupos d;
        responder.answerDialog([&](QDialog& dialogo) {
            auto& g = dynamic_cast<dlgGrupos&>(dialogo);
            Escoger(*g.lbGrupos, grupo);
            responder.answerDialog([&](QDialog& vista) {
                auto& v = dynamic_cast<forms::ReportPreview&>(vista);
                const QString pdf = dir.filePath(QStringLiteral("listado.pdf"));
                EXPECT_TRUE(v.Report().ExportReport(pdf));
                paginas = testsupport::PdfPages(pdf);
                return framework::IDOK;
            });
            g.OKButton->click();
            return framework::IDOK;
        });
        d.Show();
        EXPECT_TRUE(responder.allAnswersUsed());
        return paginas;
    }
    // The variable names in the order the text holds them.
    static QStringList Orden(const QString& texto) {
        QStringList orden;
        for (const QString& palabra : texto.simplified().split(QLatin1Char(' ')))
            if (kNombres.contains(palabra)) orden << palabra;
        return orden;
    }
    QTemporaryDir dir;
};

TEST_P(Impresion, ElDialogoOfreceTodosYLosGruposPorNombre) {
    Datos();
    dlgGrupos d;
    Mostrar<dlgGrupos>(responder, d, [](dlgGrupos& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Impresión de Variables"));
        EXPECT_EQ(Entradas(*g.lbGrupos),
                  (QStringList{"TODOS LOS GRUPOS", "Actas", "Clientes", "Vacío"}));
        EXPECT_EQ(g.lbGrupos->ItemData(0), -1);
        EXPECT_EQ(g.lbGrupos->ItemData(1), 2);
        EXPECT_EQ(g.lbGrupos->ListIndex(), 0);
        g.CancelButton->click();  // prints nothing: no report window is asked for
    });
    EXPECT_EQ(responder.dialogClasses(), QStringList{"dlgGrupos"});

    Sql(QStringLiteral("DELETE FROM VAR_GRUPO"));
    dlgGrupos vacio;
    Mostrar<dlgGrupos>(responder, vacio, [](dlgGrupos& g) {
        EXPECT_EQ(Entradas(*g.lbGrupos), QStringList{"TODOS LOS GRUPOS"});
        g.CancelButton->click();
    });
}

TEST_P(Impresion, TodasLasVariablesPorNombre) {
    Datos();
    const QStringList paginas = Imprimir(QStringLiteral("TODOS LOS GRUPOS"));
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(p.contains("Listado de todas las variables ordenadas alfabeticamente al " + hoy))
        << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("Página: 1 de 1")));
    EXPECT_EQ(Orden(p), kNombres);  // a variable in no group too; one in two groups once
    for (const char* texto :
         {"Nombre", "Tipo", "Multiples", "Radidar", "Consulta", "Dato2", "Observaciones",
          "Consulta SQL", "Lista de valores", "Variable del Sistema", "SELECT monto",
          "Nota de zeta", "Moneda", "#,##0.00", "NoExiste", "primero", "segundo", "Escoja"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_FALSE(p.contains(QStringLiteral("Grupo:")));
}

TEST_P(Impresion, LasVariablesDeUnGrupoBajoSuNombre) {
    Datos();
    struct Caso {
        const char* grupo;
        QStringList nombres;
    };
    const Caso kCasos[] = {
        {"Clientes", {"vAlfa", "vZeta"}},
        {"Actas", {"vBeta", "vZeta"}},
        {"Vacío", {}},
    };
    for (const Caso& c : kCasos) {
        const QStringList paginas = Imprimir(QString::fromUtf8(c.grupo));
        ASSERT_EQ(paginas.size(), 1) << c.grupo;
        const QString& p = paginas[0];
        EXPECT_TRUE(p.contains(
            QStringLiteral("Listado de las variables por grupo ordenadas alfabeticamente al ")));
        EXPECT_TRUE(p.contains(QStringLiteral("Página: 1 de 1")));
        EXPECT_EQ(Orden(p), c.nombres) << c.grupo;
        // An empty group prints the page heading alone.
        EXPECT_EQ(p.contains(QRegularExpression(QStringLiteral("Grupo:\\s+") + c.grupo)),
                  !c.nombres.isEmpty())
            << p.toStdString();
    }
}

TEST_P(Impresion, MuchasVariablesLlevanElContadorDePaginas) {
    for (int i = 1; i <= 40; ++i) {
        Variable(i, QStringLiteral("var%1").arg(i, 2, 10, QLatin1Char('0')));
        Miembro(1, i);
    }
    Grupo(1, QStringLiteral("Todas"));
    for (const char* grupo : {"TODOS LOS GRUPOS", "Todas"}) {
        const QStringList paginas = Imprimir(QString::fromLatin1(grupo));
        ASSERT_GT(paginas.size(), 1) << grupo;
        QString todo;
        for (int n = 0; n < paginas.size(); ++n) {
            EXPECT_TRUE(paginas[n].contains(
                QStringLiteral("Página: %1 de %2").arg(n + 1).arg(paginas.size())));
            todo += paginas[n];
        }
        QStringList vistas;
        for (const QString& palabra : todo.simplified().split(QLatin1Char(' ')))
            if (QRegularExpression(QStringLiteral("^var\\d\\d$")).match(palabra).hasMatch())
                vistas << palabra;
        EXPECT_EQ(vistas.size(), 40) << grupo;
        EXPECT_TRUE(std::is_sorted(vistas.begin(), vistas.end()));
    }
}

QN_ON_EACH_SERVER(Impresion);

}  // namespace
