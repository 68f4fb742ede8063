// qnregsvr [/u] biblioteca.so: calls the library's DllRegisterServer, or DllUnregisterServer
// with /u. Exit status 0 when the call succeeded.

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdint>

namespace {

using HRESULT = std::int32_t;
using EntryPoint = HRESULT (*)();

int fail(const QString& text) {
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unregister =
        args.removeAll(QStringLiteral("/u")) + args.removeAll(QStringLiteral("-u")) > 0;
    if (args.size() != 1) return fail(QStringLiteral("Uso: qnregsvr [/u] biblioteca.so"));
    const QString path = QFileInfo(args.front()).absoluteFilePath();
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(QStringLiteral("No se pudo cargar %1: %2")
                        .arg(path, QString::fromLocal8Bit(::dlerror())));
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<EntryPoint>(::dlsym(handle, name));
    if (!entry)
        return fail(
            QStringLiteral("%1 no tiene el punto de entrada %2.").arg(path, QLatin1String(name)));
    const HRESULT result = entry();
    if (result < 0)
        return fail(QStringLiteral("%1 en %2 falló con el código 0x%3.")
                        .arg(QLatin1String(name), path)
                        .arg(static_cast<std::uint32_t>(result), 8, 16, QLatin1Char('0')));
    QTextStream(stdout)
        << QStringLiteral("%1 en %2 se realizó correctamente.").arg(QLatin1String(name), path)
        << Qt::endl;
    ::dlclose(handle);
    return 0;
}
