// Feeds arbitrary bytes to the parser: every input must parse or fail with a ScriptError,
// never crash, hang or exhaust the stack.

#include "errors.h"
#include "parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        script::parse(text);
    } catch (const script::ScriptError&) {
    }
    return 0;
}
