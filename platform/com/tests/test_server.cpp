// The test server: serves comtest::CServidor under its program identifier. Started with the
// automation switch (by the bus), it ends when its last object goes.

#include "com/class_registry.h"
#include "com/local_server.h"
#include "test_objects.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool automation = app.arguments().contains(com::kAutomationSwitch);
    com::LocalServer server(QDBusConnection::sessionBus(),
                            {QString::fromLatin1(comtest::kProgId), comtest::kMiembrosServidor,
                             [] { return std::make_shared<comtest::CServidor>(); }});
    if (!server.requestName() || !server.start()) {
        std::fprintf(stderr, "no se pudo publicar %s\n", comtest::kProgId);
        return 1;
    }
    if (automation)
        QObject::connect(&server, &com::LocalServer::lastObjectReleased, &app,
                         &QCoreApplication::quit);
    // The tests' private bus started this process: it goes when the bus goes.
    QTimer busCheck;
    QObject::connect(&busCheck, &QTimer::timeout, &app, [&app] {
        if (!QDBusConnection::sessionBus().isConnected()) app.quit();
    });
    busCheck.start(200);
    return app.exec();
}
