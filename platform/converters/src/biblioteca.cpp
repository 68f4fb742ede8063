// Converter libraries are shared objects opened with dlopen; their symbols stay local so that
// two converters built on the same code do not bind to each other's copies.

#include "converters/convertidores.h"

#include <QFile>

#include <dlfcn.h>

namespace converters {

namespace {
QString& lastError() {
    static QString error;
    return error;
}
}  // namespace

HMODULE LoadLibrary(const QString& path) {
    dlerror();
    HMODULE module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        lastError() = why ? QString::fromLocal8Bit(why) : QStringLiteral("dlopen");
    }
    return module;
}

void* GetProcAddress(HMODULE module, const char* name) {
    return module ? dlsym(module, name) : nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    return module && dlclose(module) == 0;
}

QString LastLibraryError() {
    return lastError();
}

}  // namespace converters
