#include "shell/doctypes.h"

#include "framework/doctemplate.h"
#include "registry/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace shell {
namespace {

using registry::Hive;
using registry::RegKey;

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Writes the file when its text differs; true when it was written.
bool writeText(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;  // the desktop files are a convenience
    file.write(bytes);
    return file.commit();
}

// File managers read MIME types from a database built from the packages.
void updateMimeDatabase() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!tool.isEmpty()) QProcess::startDetached(tool, {dataHome() + QStringLiteral("/mime")});
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A path inside the desktop entry's Exec line: quoted, with its special characters escaped.
QString execQuoted(const QString& path) {
    QString escaped = path;
    for (const char* c : {"\\", "\"", "`", "$"})
        escaped.replace(QLatin1String(c), QLatin1String("\\") + QLatin1String(c));
    return u'"' + escaped + u'"';
}

void writeDesktopFiles(const std::vector<DocumentType>& types, const QString& executable) {
    QString mime = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    QStringList mimeTypes;
    for (const DocumentType& t : types) {
        mimeTypes << MimeTypeFor(t.typeId);
        mime += QStringLiteral(
                    "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                    "    <glob pattern=\"*%3\"/>\n  </mime-type>\n")
                    .arg(MimeTypeFor(t.typeId), xmlEscaped(t.typeName), xmlEscaped(t.extension));
    }
    mime += QStringLiteral("</mime-info>\n");
    if (writeText(MimePackagePath(), mime)) updateMimeDatabase();
    writeText(DesktopEntryPath(),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=QNEditor\n"
                             "Exec=%1 %f\nMimeType=%2;\nTerminal=false\n")
                  .arg(execQuoted(executable), mimeTypes.join(u';')));
}

}  // namespace

std::vector<DocumentType> DocumentTypesOf(const framework::CDocManager& manager) {
    std::vector<DocumentType> types;
    int index = 0;
    for (const auto& t : manager.templates()) {
        DocumentType type;
        t->GetDocString(type.extension, framework::CDocTemplate::filterExt);
        t->GetDocString(type.typeId, framework::CDocTemplate::regFileTypeId);
        t->GetDocString(type.typeName, framework::CDocTemplate::regFileTypeName);
        type.iconIndex = index++;
        if (!type.typeId.isEmpty()) types.push_back(type);
    }
    return types;
}

QString MimeTypeFor(const QString& typeId) {
    return QStringLiteral("application/x-") + typeId.toLower().replace(u'.', u'-');
}

QString MimePackagePath() {
    return dataHome() + QStringLiteral("/mime/packages/QNEditor.xml");
}

QString DesktopEntryPath() {
    return dataHome() + QStringLiteral("/applications/QNEditor.desktop");
}

void RegisterShellFileTypes(const std::vector<DocumentType>& types, const QString& executable,
                            bool compat, bool dde) {
    const QString exe = u'"' + executable + u'"';
    for (const DocumentType& t : types) {
        RegKey::create(Hive::ClassesRoot, t.typeId).setString(QString(), t.typeName);
        const QString shellKey = t.typeId + QStringLiteral("\\shell\\");
        RegKey::create(Hive::ClassesRoot, shellKey + QStringLiteral("open\\command"))
            .setString(QString(), exe + QStringLiteral(" \"%1\""));
        if (dde)
            RegKey::create(Hive::ClassesRoot, shellKey + QStringLiteral("open\\ddeexec"))
                .setString(QString(), QStringLiteral("[open(\"%1\")]"));
        if (compat) {
            RegKey::create(Hive::ClassesRoot, shellKey + QStringLiteral("print\\command"))
                .setString(QString(), exe + QStringLiteral(" /p \"%1\""));
            RegKey::create(Hive::ClassesRoot, shellKey + QStringLiteral("printto\\command"))
                .setString(QString(), exe + QStringLiteral(" /pt \"%1\" \"%2\" \"%3\" \"%4\""));
            RegKey::create(Hive::ClassesRoot, t.typeId + QStringLiteral("\\DefaultIcon"))
                .setString(QString(), executable + u',' + QString::number(t.iconIndex));
        }
        // An extension that another program's type already holds is left to it; start-up
        // takes it back on purpose when it repairs the registration.
        if (!t.extension.isEmpty()) {
            const auto current = RegKey::open(Hive::ClassesRoot, t.extension);
            const QString holder =
                current ? current->queryString(QString()).value_or(QString()) : QString();
            if (holder.isEmpty() || holder == t.typeId)
                RegKey::create(Hive::ClassesRoot, t.extension).setString(QString(), t.typeId);
        }
    }
    writeDesktopFiles(types, executable);
}

void UnregisterShellFileTypes(const std::vector<DocumentType>& types) {
    for (const DocumentType& t : types) {
        RegKey::deleteTree(Hive::ClassesRoot, t.typeId);
        if (!t.extension.isEmpty()) RegKey::deleteTree(Hive::ClassesRoot, t.extension);
    }
    if (QFile::remove(MimePackagePath())) updateMimeDatabase();
    QFile::remove(DesktopEntryPath());
}

bool ClassRootWritable() {
    const QString probe = QStringLiteral("MFCOServ.Document");
    RegKey::create(Hive::ClassesRoot, probe);
    return RegKey::exists(Hive::ClassesRoot, probe);
}

}  // namespace shell
