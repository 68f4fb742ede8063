// libFuzzer target for the RTF reader and, built with QN_FUZZ_DOCX, for the DOCX reader:
// whatever either reads from any bytes must write as RTF and read again.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "rtf/docx.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    terdoc::Document document;
#ifdef QN_FUZZ_DOCX
    rtf::readDocx(bytes, document);
#else
    rtf::read(bytes, document);
#endif
    terdoc::Document again;
    if (!rtf::read(rtf::write(document), again).ok) abort();
    return 0;
}
