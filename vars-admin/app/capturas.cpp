// qnvars_capturas CARPETA: pictures of the program's windows for the documentation, taken
// offscreen from the QNVars data source: the splash, the main window, the variable editor's
// two tabs on variable 1, and the picker.

#include "vars/frmPrinicpal.h"
#include "vars/frmSelVar.h"
#include "vars/frmSplash.h"
#include "vars/frmVariable.h"
#include "vars/modGeneral.h"

#include "data/devars.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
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

    deVars().Close();
    return bien ? 0 : 1;
}
