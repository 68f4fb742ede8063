#include "ter/types.h"

#include <cstdlib>
#include <new>

namespace ter {

struct GlobalBlock {
    std::size_t size;
    int locks;
    char* data;
};

HGLOBAL GlobalAlloc(std::size_t size) {
    auto* block = new (std::nothrow) GlobalBlock{size, 0, nullptr};
    if (!block) return nullptr;
    block->data = static_cast<char*>(std::calloc(size ? size : 1, 1));
    if (!block->data) {
        delete block;
        return nullptr;
    }
    return block;
}

void* GlobalLock(HGLOBAL block) {
    if (!block) return nullptr;
    ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL block) {
    if (!block || block->locks == 0) return FALSE;
    return --block->locks > 0;
}

std::size_t GlobalSize(HGLOBAL block) {
    return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (!block) return nullptr;
    std::free(block->data);
    delete block;
    return nullptr;
}

}  // namespace ter
