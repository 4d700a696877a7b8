#include "engine/math/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ShortestFloatText(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    char buffer[48];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

double ShortestFloat(float value) {
    if (!std::isfinite(value)) return value;
    return std::strtod(ShortestFloatText(value).c_str(), nullptr);
}

} // namespace engine
