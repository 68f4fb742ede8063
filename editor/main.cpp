// QNEditor: the document editor and its automation server.

#include "app/idioma.h"
#include "editor/ClasesEditor.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNEditor"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    InstalarIdioma();
    CQNEditorApp theApp(ClasesDelEditor());
    return theApp.Run();
}
