// Utf8: decodes UTF-8 text into code points. A malformed byte becomes U+FFFD, so text
// typed or stored badly still draws (as a replacement mark) instead of stopping the line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::backend {

std::vector<uint32_t> DecodeUtf8(const std::string& text);
std::string EncodeUtf8(uint32_t codepoint);

} // namespace engine::backend
