#pragma once
// The certificates the tests sign with, made afresh in each test process: a test root, two
// signers under it, one whose validity ended in 2021, one whose key usage does not allow
// signing, a root nobody trusts with a signer under it, and a certificate kept without its key.

#include "sign/certificate.h"
#include "sign/signed_data.h"
#include "sign/store.h"

#include "testsupport/responder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace pki {

struct Identity {
    sign::Certificate certificate;
    std::shared_ptr<EVP_PKEY> key;
    QString password;
    QByteArray p12(bool withKey = true) const;
    QByteArray keyPem() const;
    QString name() const { return certificate.GetInfo(sign::kInfoSubjectSimpleName); }
};

struct Set {
    Identity root;       // "Raíz de Pruebas QN", trusted once installRoot() ran
    Identity signer;     // "Ana Pérez Solís"
    Identity second;     // "Bruno Quesada"
    Identity expired;    // "Carla Vencida", valid through 2020 only
    Identity noSigning;  // "Fabio Cifrado", key encipherment only
    Identity foreignRoot;
    Identity foreign;  // "Diego Ajeno", under a root that is not trusted
    Identity noKey;    // "Elena Sin Clave", imported without its key
};

// Made once per process.
const Set& certificates();

// Puts the test root into the user's trusted roots.
void installRoot();
// Imports identities into the user's store under their passwords.
void importToStore(std::initializer_list<const Identity*> identities);
// Writes the identity's PKCS #12 file in the test's temporary folder and returns its path.
QString writeP12(const Identity& who, const QString& fileName, bool withKey = true);

// A signer loaded from the identity's file, with its signing time set.
sign::Signer signerOf(const Identity& who, const QDateTime& when = QDateTime::currentDateTime());

// Answers the certificate choice by choosing the row of `name` (or cancelling), and the
// password dialog with `password` (empty = cancel).
void answerChoice(testsupport::ScriptedResponder& r, const QString& name);
void answerPassword(testsupport::ScriptedResponder& r, const QString& password);

// The openssl tool over a text's UTF-16LE bytes: its exit code verifying a Base64 detached
// signature against the test root (its messages are reported as a test failure), and a detached
// signature it makes with the identity's key, in Base64 (empty when it failed).
int opensslVerify(const QString& base64, const QString& text);
QString opensslSign(const Identity& who, const QString& text);

// The code an automation error carries, 0 when `f` raised nothing.
HRESULT codeOf(const std::function<void()>& f);

}  // namespace pki
