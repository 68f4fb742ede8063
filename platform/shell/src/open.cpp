#include "shell/open.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {
namespace {

constexpr int kToolTimeoutMs = 5000;

Opener& desktopOpener() {
    static Opener opener;
    return opener;
}

Opener* g_opener = nullptr;

// A file target comes in double quotes; its path is what lies between them.
QString withoutQuotes(const QString& target) {
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        return target.mid(1, target.size() - 2);
    return target;
}

// The scheme of an address; empty for a path (a one-letter "scheme" is a drive, not a scheme).
QString schemeOf(const QString& target) {
    if (target.startsWith(u'/')) return QString();
    const QString scheme = QUrl(target).scheme();
    return scheme.size() > 1 ? scheme.toLower() : QString();
}

// What the program gets: an address as it is, a file by its path.
QString argumentOf(const QString& target) {
    const QString bare = withoutQuotes(target);
    const QString scheme = schemeOf(bare);
    if (scheme == QLatin1String("file")) return QUrl(bare).toLocalFile();
    return bare;
}

// The MIME type whose program opens the target; empty when there is nothing to open.
QString mimeTypeOf(const QString& target) {
    const QString bare = withoutQuotes(target);
    const QString scheme = schemeOf(bare);
    if (!scheme.isEmpty() && scheme != QLatin1String("file"))
        return QStringLiteral("x-scheme-handler/") + scheme;
    const QString path = argumentOf(bare);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QString();
    return QMimeDatabase().mimeTypeForFile(path).name();
}

// The "Exec" line of a desktop entry's main group.
QString execLineOf(const QString& desktopFile) {
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return QString();
}

// The command of an "Exec" line with its file or address codes replaced by `argument` (added at
// the end when the line has none); other field codes are dropped.
QStringList commandOf(const QString& exec, const QString& argument) {
    QStringList command;
    bool placed = false;
    for (const QString& word : QProcess::splitCommand(exec)) {
        static const QStringList kTargetCodes = {QStringLiteral("%u"), QStringLiteral("%U"),
                                                 QStringLiteral("%f"), QStringLiteral("%F")};
        if (kTargetCodes.contains(word)) {
            if (!placed) command << argument;
            placed = true;
        } else if (word.size() == 2 && word.startsWith(u'%')) {
            if (word == QLatin1String("%%")) command << QStringLiteral("%");
        } else {
            command << word;
        }
    }
    if (!placed && !command.isEmpty()) command << argument;
    return command;
}

}  // namespace

QString Opener::defaultApplication(const QString& mimeType) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty() || mimeType.isEmpty()) return QString();
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kToolTimeoutMs) || query.exitCode() != 0) return QString();
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool Opener::launch(const QString& program, const QString& argument) {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, program);
    if (entry.isEmpty()) return false;
    QStringList command = commandOf(execLineOf(entry), argument);
    if (command.isEmpty()) return false;
    const QString executable = command.takeFirst();
    return QProcess::startDetached(executable, command);
}

bool Opener::composeMail(const QString& mailto) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return !tool.isEmpty() && QProcess::startDetached(tool, {mailto});
}

Opener* Opener::install(Opener* opener) {
    Opener* previous = g_opener;
    g_opener = opener;
    return previous;
}

Opener& Opener::current() {
    return g_opener ? *g_opener : desktopOpener();
}

QString FindExecutable(const QString& target) {
    const QString mimeType = mimeTypeOf(target);
    return mimeType.isEmpty() ? QString() : Opener::current().defaultApplication(mimeType);
}

QString FindWebBrowser() {
    return Opener::current().defaultApplication(QStringLiteral("text/html"));
}

bool ShellExecuteOpen(const QString& program, const QString& target) {
    // A target is handed over as the program's one argument; one that starts like an option
    // would be read as an option, so it is not handed over at all.
    const QString argument = argumentOf(target);
    if (program.isEmpty() || argument.isEmpty() || argument.startsWith(u'-')) return false;
    return Opener::current().launch(program, argument);
}

bool ShellExecuteMail(const QString& target) {
    return Opener::current().composeMail(target);
}

}  // namespace shell
