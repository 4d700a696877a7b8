// NumberText: strict parsing of a whole text as a number (no blanks, no trailing junk).
// Floats go through strtod: the browser build's standard library has no floating-point
// from_chars.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace sinkshot {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isspace(static_cast<unsigned char>(text.front()))) return false;
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return false;
        out = static_cast<T>(value);
        return std::isfinite(out);
    } else {
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), last, out);
        return ec == std::errc() && ptr == last;
    }
}

} // namespace sinkshot
