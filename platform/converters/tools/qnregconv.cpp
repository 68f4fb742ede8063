// Registers an import converter in the machine hive, as a converter's installer does:
//   qnregconv LIBRARY "NAME" "EXTENSIONS"      (extensions blank-separated, without dots)
//   qnregconv -u LIBRARY                        removes it
// The subkey is the library's base name, so registering again replaces the entry.

#include "converters/convertidores.h"
#include "registry/registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    const bool quitar = !args.isEmpty() && args.first() == QLatin1String("-u");
    if (quitar) args.removeFirst();
    if (args.size() != (quitar ? 1 : 3)) {
        err << "uso: qnregconv BIBLIOTECA \"NOMBRE\" \"EXTENSIONES\" | qnregconv -u BIBLIOTECA\n";
        return 2;
    }
    const QFileInfo biblioteca(args[0]);
    const QString clave =
        QString::fromLatin1(converters::kClaveImportar) + u'\\' + biblioteca.completeBaseName();
    if (quitar) return registry::RegKey::deleteTree(registry::Hive::LocalMachine, clave) ? 0 : 1;
    if (!biblioteca.exists()) {
        err << "no existe: " << args[0] << '\n';
        return 1;
    }
    auto key = registry::RegKey::create(registry::Hive::LocalMachine, clave);
    key.setString(QStringLiteral("Name"), args[1]);
    key.setString(QStringLiteral("Extensions"), args[2]);
    key.setString(QStringLiteral("Path"), biblioteca.absoluteFilePath());
    return 0;
}
