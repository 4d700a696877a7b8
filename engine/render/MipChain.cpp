/*
 * Shrinks a picture one level by averaging, each channel separately; the width and height must be
 * at least 1.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine {

MipLevel HalveRgba(const uint8_t* rgba, int width, int height) {
    MipLevel level;
    level.Width = std::max(1, width / 2);
    level.Height = std::max(1, height / 2);
    level.Rgba.resize(static_cast<size_t>(level.Width) * static_cast<size_t>(level.Height) * 4);
    const auto at = [&](int x, int y, int c) -> unsigned {
        return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)];
    };
    for (int y = 0; y < level.Height; ++y) {
        // The clamps take effect when a side is 1 pixel, where both samples read that pixel. A
        // width of 5 gives 2 columns, from columns 0-1 and 2-3.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < level.Width; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const size_t index = static_cast<size_t>(y) * static_cast<size_t>(level.Width) + static_cast<size_t>(x);
            uint8_t* out = &level.Rgba[index * 4];
            // Adding 2 before the division rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1 instead
            // of 0.
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<uint8_t>((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
        }
    }
    return level;
}

} // namespace engine
