/*
 * Builds the quoted form byte by byte, after choosing where to cut long text.
 */
#include "engine/core/QuotedText.h"

#include <cstdio>

namespace engine {

namespace {
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

std::string Quoted(std::string_view text) {
    size_t shown = text.size();
    if (shown > MaxQuotedBytes) {
        // If bytes 79 and 80 form one character, text[80] is a continuation byte and the cut moves
        // back to 79.
        shown = MaxQuotedBytes;
        // Cut before a UTF-8 sequence, never inside one.
        while (shown > 0 && IsContinuationByte(static_cast<unsigned char>(text[shown]))) --shown;
    }
    std::string out = "\"";
    for (const char ch : text.substr(0, shown)) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control bytes.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    out += '"';
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace engine
