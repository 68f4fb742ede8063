// A second client process: creates one object of the test server, sets its name to the first
// argument, prints "<server process> <name read back before the change>" and waits until it is
// killed, holding the object.

#include "com/creation.h"
#include "test_objects.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        oleaut::DispatchPtr object = com::CoCreateInstance(comtest::CLSID_Servidor);
        const oleaut::Variant before = object->Invoke(1, oleaut::DISPATCH_PROPERTYGET, {});
        object->Invoke(1, oleaut::DISPATCH_PROPERTYPUT, {app.arguments().value(1)});
        const oleaut::Variant pid = object->Invoke(8, oleaut::DISPATCH_METHOD, {});
        std::printf("%d [%s]\n", pid.i4(), before.bstr().toUtf8().constData());
        std::fflush(stdout);
        return app.exec();
    } catch (const oleaut::AutomationError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
