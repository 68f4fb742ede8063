// Pictures of the field dialog (offline, and with a small QNVars database of groups) and of the
// conditional-section and prompt-text dialogs, for docs/screenshots.

#include "dialogs/CampoDlg.h"
#include "dialogs/CondicionalDlg.h"
#include "dialogs/SolicitarTextoDlg.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "resources/recursos.h"

#include "fotografo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

void Elegir(QListWidget* lista, const QString& texto) {
    const auto items = lista->findItems(texto, Qt::MatchExactly);
    if (!items.isEmpty()) lista->setCurrentItem(items.front());
}

// A QNVars database with two groups and a few variables; its connection text.
QString BaseDeEjemplo(const QTemporaryDir& carpeta) {
    const QString conexion =
        QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(carpeta.filePath("qnvars.db"));
    ado::Connection base;
    base.Open(conexion);
    for (const char* sql :
         {"CREATE TABLE VAR_VARIABLE (var_variable INTEGER PRIMARY KEY, var_nombre VARCHAR(30))",
          "CREATE TABLE VAR_GRUPO (var_grupo INTEGER PRIMARY KEY, var_nombre VARCHAR(30))",
          "CREATE TABLE VAR_VARIABLES_X_GRUPO (var_grupo INTEGER, var_variable INTEGER)",
          "INSERT INTO VAR_GRUPO VALUES (1, 'Notarial')",
          "INSERT INTO VAR_GRUPO VALUES (2, 'Civil')",
          "INSERT INTO VAR_VARIABLE VALUES (1, 'Nombre del notario')",
          "INSERT INTO VAR_VARIABLE VALUES (2, 'Número de escritura')",
          "INSERT INTO VAR_VARIABLE VALUES (3, 'Cédula del compareciente')",
          "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 1)",
          "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 2)",
          "INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 3)"})
        base.Execute(QString::fromUtf8(sql));
    base.Close();
    return conexion;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RegistrarRecursos();
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    CFotografo fotografo;

    fotografo.Siguiente(carpeta + "/campo_fuera_de_linea.png", [](QDialog& d) {
        Elegir(dynamic_cast<CCampoDlg&>(d).m_lstCampos, "Fecha Larga");
    });
    CConexiones sinConexion;
    CCampoDlg fueraDeLinea(&sinConexion);
    fueraDeLinea.DoModal();

    QTemporaryDir temporal;
    CConexiones conexiones;
    conexiones.SetConexion(BaseDeEjemplo(temporal));
    fotografo.Siguiente(carpeta + "/campo_qnvars.png", [](QDialog& d) {
        auto& dlg = dynamic_cast<CCampoDlg&>(d);
        Elegir(dlg.m_lstCategorias, "QNVars: Notarial");
        Elegir(dlg.m_lstCampos, "Nombre del notario");
        dlg.m_chkTextoSensible->setChecked(true);
    });
    CCampoDlg enLinea(&conexiones);
    enLinea.DoModal();

    fotografo.Siguiente(carpeta + "/seccion_condicional.png", [](QDialog& d) {
        auto& dlg = dynamic_cast<CCondicionalDlg&>(d);
        dlg.m_edPregunta->setPlainText("¿El compareciente está casado?");
        for (const char* opcion : {"Sí", "No", "Unión de hecho"}) {
            dlg.m_edOpcion->setText(QString::fromUtf8(opcion));
            dlg.OnAgregar();
        }
    });
    CCondicionalDlg condicional;
    condicional.DoModal();

    fotografo.Siguiente(carpeta + "/solicitar_texto.png", [](QDialog& d) {
        dynamic_cast<CSolicitarTextoDlg&>(d).m_edTexto->setText("Nombre del cliente");
    });
    CSolicitarTextoDlg solicitar;
    solicitar.DoModal();

    return fotografo.m_bTodas ? 0 : 1;
}
