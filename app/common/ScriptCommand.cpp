#include "app/common/ScriptCommand.h"

#include <cmath>

namespace sinkshot {

std::optional<int64_t> FramesFor(double seconds, float dt) {
    const double frames = std::ceil(seconds / dt - 1e-4);
    // 2^63 is the first double past the int64 range; NaN fails the comparison too.
    if (!(frames >= 0.0 && frames < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(frames);
}

std::optional<int64_t> UntilFrameCap(double timeoutSeconds, float dt) {
    const auto frames = FramesFor(timeoutSeconds, dt);
    if (!frames || *frames == INT64_MAX) return std::nullopt;
    return *frames + 1;
}

} // namespace sinkshot
