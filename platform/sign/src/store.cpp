#include "sign/store.h"

#include "pkcs12.h"
#include "sign/dialogs.h"
#include "sign/errors.h"

#include "framework/interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace sign {

namespace {

QString g_userFolder;

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString makeFolder(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Written through a temporary file, readable by its owner only.
void writePrivate(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Raise(oleaut::E_ACCESSDENIED);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(bytes);
    if (!file.commit()) Raise(oleaut::E_ACCESSDENIED);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Raise(E_FILE_NOT_FOUND);
    return file.readAll();
}

}  // namespace

void Store::SetUserFolder(const QString& folder) {
    g_userFolder = withSlash(folder);
}

QString Store::UserFolder() {
    if (!g_userFolder.isEmpty()) return g_userFolder;
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("TALVEN/QNEditor/");
}

QString Store::CertificatesFolder() {
    return UserFolder() + QStringLiteral("certificados/");
}

QString Store::TrustedRootsFolder() {
    return UserFolder() + QStringLiteral("raices/");
}

std::vector<StoreEntry> Store::Entries() {
    std::vector<StoreEntry> entries;
    const QDir folder(CertificatesFolder());
    for (const QString& name :
         folder.entryList({QStringLiteral("*.crt")}, QDir::Files, QDir::Name)) {
        StoreEntry e;
        e.certificatePath = folder.filePath(name);
        e.certificate = Certificate::FromBytes(readAll(e.certificatePath));
        if (e.certificate.isNull()) continue;
        const QString key = e.certificatePath.chopped(4) + QStringLiteral(".p12");
        if (QFileInfo::exists(key)) e.keyPath = key;
        entries.push_back(e);
    }
    return entries;
}

std::vector<StoreEntry> Store::SigningEntries() {
    std::vector<StoreEntry> entries;
    for (const StoreEntry& e : Entries())
        if (!e.keyPath.isEmpty() && e.certificate.CanSign()) entries.push_back(e);
    return entries;
}

StoreEntry Store::Import(const QString& path, const QString& password) {
    const QByteArray bytes = readAll(path);
    const pkcs12::Contents contents = pkcs12::open(bytes, password);
    makeFolder(UserFolder());
    const QString base = makeFolder(CertificatesFolder()) + contents.certificate.Thumbprint();
    StoreEntry e;
    e.certificate = contents.certificate;
    e.certificatePath = base + QStringLiteral(".crt");
    writePrivate(e.certificatePath, contents.certificate.toPem());
    // The file keeps its own encryption: the key never leaves it in the clear.
    if (contents.key) {
        e.keyPath = base + QStringLiteral(".p12");
        writePrivate(e.keyPath, bytes);
    } else {
        QFile::remove(base + QStringLiteral(".p12"));
    }
    return e;
}

bool Store::ImportAsking(const QString& path, QWidget* owner) {
    PasswordDialog dialog(
        QStringLiteral("Contraseña del archivo «%1»:").arg(QFileInfo(path).fileName()), owner);
    if (framework::InteractionService::runModal(dialog) != framework::IDOK) return false;
    const QString password = dialog.password();
    dialog.setPassword(QString());
    Import(path, password);
    return true;
}

Store::Key Store::OpenKey(const StoreEntry& entry, QWidget* owner) {
    if (entry.keyPath.isEmpty()) Raise(NTE_BAD_KEYSET);
    const QByteArray bytes = readAll(entry.keyPath);
    PasswordDialog dialog(QStringLiteral("Contraseña del certificado de «%1»:")
                              .arg(entry.certificate.GetInfo(kInfoSubjectSimpleName)),
                          owner);
    if (framework::InteractionService::runModal(dialog) != framework::IDOK) Raise(kErrorCancelled);
    const QString password = dialog.password();
    dialog.setPassword(QString());
    pkcs12::Contents contents = pkcs12::open(bytes, password);
    if (!contents.key) Raise(NTE_BAD_KEYSET);
    return {contents.key, contents.chain};
}

const StoreEntry* Store::Find(const std::vector<StoreEntry>& entries, const Certificate& c) {
    for (const StoreEntry& e : entries)
        if (e.certificate == c) return &e;
    return nullptr;
}

}  // namespace sign
