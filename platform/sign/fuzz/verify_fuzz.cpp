// libFuzzer target for the signed-message reader: a signature text comes from a document file,
// so whatever bytes it holds must be refused with an automation error, never crash.
#include "sign/errors.h"
#include "sign/signed_data.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray der(reinterpret_cast<const char*>(data), qsizetype(size));
    sign::SignedData signedData;
    signedData.SetContent(QStringLiteral("Texto"));
    try {
        signedData.Verify(QString::fromLatin1(der.toBase64()), true,
                          sign::kVerifySignatureOnly);
        for (const sign::Signer& s : signedData.Signers())
            s.Certificate().GetInfo(sign::kInfoSubjectSimpleName);
    } catch (const oleaut::AutomationError&) {
    }
    return 0;
}
