/*
 * Decoding, counting and prefix cutting all step through NextCodePoint, so they agree on where
 * each character ends. ReadLead tells it how many bytes follow and which range the first of them
 * must fall in. EncodeUtf8 goes the other way.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {
struct Lead {
    int Followers = 0;
    // The range of the first follower, narrower than 80..BF after some leads: it is what
    // rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned char Low = 0x80, High = 0xBF;
    // The lead byte's share of the code point, its length marker masked off.
    uint32_t Bits = 0;
};

// E0 and ED have to be tested before the E1 to EF range, which would otherwise take ED with the
// full follower range. Stray continuation bytes, C0, C1 and F5 upward match nothing and return
// false.
bool ReadLead(unsigned char c, Lead& lead) {
    if (c >= 0xC2 && c <= 0xDF) lead = {1, 0x80, 0xBF, c & 0x1Fu};
    else if (c == 0xE0) lead = {2, 0xA0, 0xBF, c & 0x0Fu};
    else if (c == 0xED) lead = {2, 0x80, 0x9F, c & 0x0Fu};
    else if (c >= 0xE1 && c <= 0xEF) lead = {2, 0x80, 0xBF, c & 0x0Fu};
    else if (c == 0xF0) lead = {3, 0x90, 0xBF, c & 0x07u};
    else if (c == 0xF4) lead = {3, 0x80, 0x8F, c & 0x07u};
    else if (c >= 0xF1 && c <= 0xF3) lead = {3, 0x80, 0xBF, c & 0x07u};
    else return false;
    return true;
}
} // namespace

// Each follower adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
    // Moving on before any return means every call uses at least one byte, which is what ends the
    // callers' loops.
    const auto c = static_cast<unsigned char>(text[at++]);
    if (c < 0x80) return c;
    Lead lead;
    if (!ReadLead(c, lead)) return ReplacementCharacter;
    uint32_t cp = lead.Bits;
    for (int k = 0; k < lead.Followers; ++k) {
        // Only the first follower has the narrowed range. In ED A0 80, A0 is above 9F, so ED is
        // replaced alone and the other two bytes are then replaced one by one.
        const unsigned char low = k == 0 ? lead.Low : 0x80, high = k == 0 ? lead.High : 0xBF;
        if (at >= text.size()) return ReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[at]);
        // The byte that breaks the sequence is not part of it: it is read again as the
        // start of the next character.
        if (next < low || next > high) return ReplacementCharacter;
        cp = cp << 6 | (next & 0x3Fu);
        ++at;
    }
    return cp;
}

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    // A character takes at least one byte, so this is enough room for any text.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at));
    return out;
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) NextCodePoint(text, at);
    return count;
}

// Stops only between characters, so a cut here never splits a well-formed sequence.
size_t PrefixBytes(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) NextCodePoint(text, at);
    return at;
}

std::string EncodeUtf8(uint32_t cp) {
    // Done first, so the branches below see only values that UTF-8 can carry.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementCharacter;
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes hold 11 bits: U+00E9 becomes C3 A9.
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace engine
