// QNComTest: the automation test client of the editor.

#include "comtest/Principal.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNComTest"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    IniciarAplicacion();
    Principal principal;
    principal.show();
    return aplicacion.exec();
}
