// QNEditor: the document editor and its automation server.

#include "editor/ClasesEditor.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNEditor"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    CQNEditorApp theApp(ClasesDelEditor());
    return theApp.Run();
}
