// MipChain: the smaller levels of a picture's mipmap chain, made on the CPU. Every level
// halves the one above it (rounded down, at least 1 pixel) down to 1 x 1, each pixel
// the mean of the 2 x 2 pixels above it (at an odd edge the last row or column is
// repeated). The pictures are small, so this costs a fraction of a millisecond, where
// a software GL driver spends about a hundred milliseconds compiling the shaders of its
// own glGenerateMipmap on first use.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

// The level below an RGBA8 picture of width x height (rows in any order, kept as given).
MipLevel HalveRgba(const uint8_t* rgba, int width, int height);

} // namespace engine
