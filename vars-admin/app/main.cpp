// QNVars: the administration program of the variables database.

#include "vars/Arranque.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNVars"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    return EjecutarQNVars(QApplication::arguments());
}
