// qnvars_capturas CARPETA: pictures of the program's windows for the documentation, taken
// offscreen from the QNVars data source: the splash, the main window, the variable editor's
// two tabs on variable 1, the picker, the variables list, the group and format lists, a
// format with its test, the print dialog and the first page of a printed list.

#include "vars/dlgGrupos.h"
#include "vars/dlgPruebaformato.h"
#include "vars/drVariables.h"
#include "vars/frmGrupos.h"
#include "vars/frmPrinicpal.h"
#include "vars/frmRadidars.h"
#include "vars/frmSelVar.h"
#include "vars/frmSplash.h"
#include "vars/frmVariable.h"
#include "vars/frmVariables.h"
#include "vars/modGeneral.h"

#include "data/devars.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

namespace {

bool Guardar(QWidget& ventana, const QString& archivo) {
    ventana.show();
    QApplication::processEvents();
    const bool bien = ventana.grab().save(archivo);
    QTextStream(stdout) << archivo << (bien ? "" : " (no se pudo guardar)") << Qt::endl;
    return bien;
}

template <class F>
bool Capturar(QWidget& principal, const QDir& carpeta, const char* pszArchivo) {
    F forma(&principal);
    forma.Load();
    const bool bien = Guardar(forma, carpeta.filePath(QString::fromLatin1(pszArchivo)));
    forma.hide();
    return bien;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Uso: qnvars_capturas CARPETA" << Qt::endl;
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    IniciarAplicacion();
    bool bien = true;

    frmSplash splash;
    splash.Load();
    splash.Reloj->setInterval(24 * 3600 * 1000);  // stays up for the picture
    bien &= Guardar(splash, carpeta.filePath(QStringLiteral("qnvars-presentacion.png")));
    splash.hide();

    frmPrinicpal principal;
    principal.lblVersion->setText(LineaVersion());
    bien &= Guardar(principal, carpeta.filePath(QStringLiteral("qnvars-principal.png")));

    frmVariable editor(&principal);
    editor.m_nVariable = 1;
    editor.Load();
    bien &= Guardar(editor, carpeta.filePath(QStringLiteral("qnvars-variable-datos.png")));
    editor.tabDatos->setCurrentIndex(1);
    bien &= Guardar(editor, carpeta.filePath(QStringLiteral("qnvars-variable-grupos.png")));
    editor.hide();

    frmVariable nueva(&principal);
    nueva.Load();
    bien &= Guardar(nueva, carpeta.filePath(QStringLiteral("qnvars-variable-nueva.png")));
    nueva.hide();

    frmSelVar selector(&principal);
    selector.Load();
    bien &= Guardar(selector, carpeta.filePath(QStringLiteral("qnvars-selector.png")));

    selector.hide();

    bien &= Capturar<frmVariables>(principal, carpeta, "qnvars-variables.png");
    bien &= Capturar<frmGrupos>(principal, carpeta, "qnvars-grupos.png");
    bien &= Capturar<frmRadidars>(principal, carpeta, "qnvars-radidars.png");
    bien &= Capturar<dlgGrupos>(principal, carpeta, "qnvars-imprimir.png");

    frmRadidar formato(&principal);
    formato.Load();
    formato.txtNombre->SetText(QStringLiteral("Letras"));
    formato.txtRadidar->SetText(QStringLiteral("(¢#,##0.00)"));
    bien &= Guardar(formato, carpeta.filePath(QStringLiteral("qnvars-radidar.png")));
    dlgPruebaformato prueba(&formato);
    prueba.Load();
    prueba.tbRadidar->SetText(formato.txtRadidar->Text());
    prueba.tbValor->SetText(QStringLiteral("1500"));
    prueba.OKButton->click();
    bien &= Guardar(prueba, carpeta.filePath(QStringLiteral("qnvars-prueba-formato.png")));
    prueba.hide();
    formato.hide();

    drVariablesXGrupo listado;
    listado.Cargar(1);
    QPrinter impresora(QPrinter::HighResolution);
    forms::ReportPreview vista(listado, impresora, &principal);
    bien &= Guardar(vista, carpeta.filePath(QStringLiteral("qnvars-listado.png")));

    deVars().Close();
    return bien ? 0 : 1;
}
