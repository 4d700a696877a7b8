#include "app/common/Script.h"

namespace sinkshot {

TextSpan Script::AddText(std::string_view text) {
    // The parser's size cap keeps the store far below 4 GB.
    const TextSpan span{static_cast<uint32_t>(texts.size()), static_cast<uint32_t>(text.size())};
    texts.append(text);
    return span;
}

} // namespace sinkshot
