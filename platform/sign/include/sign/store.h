#pragma once
// The user's certificate store: a folder of PKCS #12 files in the user data folder, each beside
// its certificate in PEM, and the trusted roots: the system's CA bundle and a folder of roots of
// the user's own. Private keys stay in the PKCS #12 files, under the password they came with;
// nothing of a key or a password is written anywhere else.

#include "sign/certificate.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;
typedef struct evp_pkey_st EVP_PKEY;

namespace sign {

struct StoreEntry {
    Certificate certificate;
    QString certificatePath;  // "<name>.crt"
    QString keyPath;          // "<name>.p12", empty when the store holds no key for it
};

class Store {
public:
    // The user data folder the store and the roots live in (the program sets it at start; by
    // default the application-data folder + "TALVEN/QNEditor/").
    static void SetUserFolder(const QString& folder);
    static QString UserFolder();
    static QString CertificatesFolder();  // user folder + "certificados/"
    static QString TrustedRootsFolder();  // user folder + "raices/"

    // Every certificate of the store.
    static std::vector<StoreEntry> Entries();
    // Those that can sign: with a key in the store and a key usage that allows it.
    static std::vector<StoreEntry> SigningEntries();

    // Imports a ".p12" or ".pfx" file under its password. The certificate always enters the
    // store; the file itself only when it holds the certificate's private key. Raises
    // E_INVALID_PASSWORD, CRYPT_E_ASN1_BADTAG (not a PKCS #12 file) or E_FILE_NOT_FOUND.
    static StoreEntry Import(const QString& path, const QString& password);
    // Asks the password through the interaction service first; false when the user cancelled.
    static bool ImportAsking(const QString& path, QWidget* owner = nullptr);

    // The private key of an entry and the further certificates of its file, with the password
    // asked through the interaction service. Raises kErrorCancelled when the user cancels,
    // E_INVALID_PASSWORD for a wrong one, NTE_BAD_KEYSET when the store holds no key.
    struct Key {
        std::shared_ptr<EVP_PKEY> key;
        std::vector<Certificate> chain;
    };
    static Key OpenKey(const StoreEntry& entry, QWidget* owner = nullptr);
    // The entry holding a certificate, if any.
    static const StoreEntry* Find(const std::vector<StoreEntry>& entries, const Certificate& c);
};

}  // namespace sign
