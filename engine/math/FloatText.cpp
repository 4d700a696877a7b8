/*
 * Tries one to nine significant digits until strtof returns the same float, and the double version
 * parses that very text.
 */
#include "engine/math/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

std::string ShortestFloatText(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    // Also catches -0, whose sign is dropped.
    if (value == 0.0f) return "0";
    char buffer[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        // Nine significant digits always restore a 32-bit float, so the last pass needs no match.
        if (std::strtof(buffer, nullptr) != value && digits < 9) continue;
        // Plain notation for everyday magnitudes, as few decimals as the digits need.
        const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
        if (exponent >= -5 && exponent < 17) {
            // 2.8 has two digits and exponent 0, so one decimal; 1500 would give -2, hence the
            // floor at 0.
            const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        }
        break;
    }
    return buffer;
}

double ShortestFloat(float value) {
    if (!std::isfinite(value)) return value;
    return std::strtod(ShortestFloatText(value).c_str(), nullptr);
}

} // namespace engine
