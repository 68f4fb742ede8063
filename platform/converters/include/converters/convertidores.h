#pragma once
// The text-import converters' interface, as word processors call the converter libraries that
// they find registered in the machine hive under kClaveImportar: each library exports
// InitConverter32, IsFormatCorrect32 and ForeignToRtf32 (and may export RtfToForeign32). Texts
// and the transfer buffer travel in global memory blocks. A path in a block is in the file
// system's 8-bit encoding (what the converters call OEM), with its terminator.

#include "base/windows_types.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace converters {

// Where the converters are listed: one subkey each with "Name", "Extensions" (blank-separated,
// without dots) and "Path" (the library).
inline constexpr char kClaveImportar[] =
    "Software\\Microsoft\\Shared Tools\\Text Converters\\Import";

// ---- Global memory blocks. Host and converter each carry these functions inline, so a block
// made by one side is used and freed by the other without sharing a library.
struct GlobalBlock {
    std::size_t size;
    int locks;
    void* data;
};
using HGLOBAL = GlobalBlock*;

inline HGLOBAL GlobalAlloc(std::size_t size) {
    auto* block = static_cast<GlobalBlock*>(std::malloc(sizeof(GlobalBlock)));
    if (!block) return nullptr;
    block->data = std::calloc(size ? size : 1, 1);  // zeroed, as the converters expect
    if (!block->data) {
        std::free(block);
        return nullptr;
    }
    block->size = size;
    block->locks = 0;
    return block;
}
inline void* GlobalLock(HGLOBAL block) {
    if (!block) return nullptr;
    ++block->locks;
    return block->data;
}
inline BOOL GlobalUnlock(HGLOBAL block) {
    if (!block || block->locks == 0) return FALSE;
    return --block->locks > 0;
}
inline std::size_t GlobalSize(HGLOBAL block) {
    return block ? block->size : 0;
}
inline HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) {
        std::free(block->data);
        std::free(block);
    }
    return nullptr;
}

// ---- The entry points.
// The converter asks the host to take `cch` bytes of the transfer buffer; 0 goes on, a
// negative value asks it to stop.
using PFN_RTF = long (*)(long cch, long nPercentComplete);

extern "C" {
using InitConverter32Fn = long (*)(void* hwndWord, const char* szModule);
// 1 when the file is in the converter's format.
using IsFormatCorrect32Fn = short (*)(HGLOBAL ghszFile, HGLOBAL ghszClass);
// 0 on success; the RTF arrives through lpfnOut in pieces of at most the buffer's size.
using ForeignToRtf32Fn = short (*)(HGLOBAL ghszFile, void* pstgForeign, HGLOBAL ghBuff,
                                   HGLOBAL ghszClass, HGLOBAL ghszSubset, PFN_RTF lpfnOut);
using RtfToForeign32Fn = short (*)(HGLOBAL ghszFile, void* pstgForeign, HGLOBAL ghBuff,
                                   HGLOBAL ghszClass, PFN_RTF lpfnIn);
}

// Converter results.
inline constexpr short fceNoErr = 0;
inline constexpr short fceOpenInFileErr = -1;
inline constexpr short fceReadErr = -2;
inline constexpr short fceWrongFileType = -8;
inline constexpr short fceUserCancel = -13;

// ---- Libraries.
using HMODULE = void*;
// The library, or null; the reason of a failure is kept for LastLibraryError.
HMODULE LoadLibrary(const QString& path);
void* GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
QString LastLibraryError();

// The text in a block of its length + 1, terminated.
inline HGLOBAL BlockWithText(const QByteArray& text) {
    HGLOBAL block = GlobalAlloc(std::size_t(text.size()) + 1);
    if (block) {
        std::memcpy(GlobalLock(block), text.constData(), std::size_t(text.size()));
        GlobalUnlock(block);
    }
    return block;
}

}  // namespace converters
