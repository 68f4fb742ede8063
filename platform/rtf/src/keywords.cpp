#include "keywords.h"

#include <string_view>
#include <unordered_map>

namespace rtf {

Keyword keywordOf(QByteArrayView name) {
    static const std::unordered_map<std::string_view, Keyword> table = {
#define RTF_KEYWORD_ENTRY(name) {#name, kw_##name},
        RTF_KEYWORDS(RTF_KEYWORD_ENTRY)
#undef RTF_KEYWORD_ENTRY
    };
    const auto it = table.find(std::string_view(name.data(), size_t(name.size())));
    return it == table.end() ? kwUnknown : it->second;
}

}  // namespace rtf
