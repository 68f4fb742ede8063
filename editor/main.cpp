// QNEditor: reads its settings and shows its main window.

#include "app/ajustes.h"
#include "app/bitacora.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNEditor"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    LeerBanderaBitacora();
    LeerBanderasPrograma();
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("QNEditor"));
    ventana.setCentralWidget(new QMdiArea(&ventana));
    ventana.showMaximized();
    const int resultado = app.exec();
    Bitacora("ExitInstance");
    return resultado;
}
