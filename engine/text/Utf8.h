// Utf8: the engine's one reading of UTF-8, shared by everything that measures or draws
// text. Bytes that are not UTF-8 (a stray continuation byte, a lead byte without its
// followers, an overlong form, a surrogate, a sequence cut off at the end) become one
// U+FFFD for each maximal ill-formed subpart, the practice Unicode recommends; it is the
// rule by which the settings file and the state dump write such bytes, so a name reads
// as the same characters wherever it appears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr uint32_t ReplacementCharacter = 0xFFFD;

// The character starting at `at` (which must be inside `text`); moves `at` past it.
uint32_t NextCodePoint(std::string_view text, size_t& at);
std::vector<uint32_t> DecodeUtf8(std::string_view text);
// How many characters `text` reads as.
size_t CountCodePoints(std::string_view text);
// Bytes taken by the first `count` characters of `text` (all of it if it has fewer).
size_t PrefixBytes(std::string_view text, size_t count);
// A code point that is not a Unicode scalar value (a surrogate, or above U+10FFFF) is
// encoded as U+FFFD.
std::string EncodeUtf8(uint32_t codepoint);

} // namespace engine
