// BatchPrograms: the batch shader built for a few numbers of texture slots. A software
// rasteriser runs every branch of a shader for every fragment, so a program that picks
// one of eight textures samples all eight, even where a draw reads one texture or only
// the white one (the sky, the shadows, ribbons, smoke, plain panels). Each draw of the
// batch takes the smallest program that reads its slots; a draw whose one texture is the
// white one takes the program that reads none, whose every texel is white.
#pragma once

#include "engine/backend/gl/ShaderProgram.h"

namespace engine::backend {

class BatchPrograms {
public:
    static constexpr int MaxSlots = 8;

    // False if one of them does not build.
    bool Build(const ProgramCache* cache = nullptr);
    // The program for a draw that reads `slots` textures (0 to MaxSlots; 0: none).
    ShaderProgram& For(int slots);

private:
    // The sizes built: each draw takes the first that holds its slots.
    static constexpr int Sizes[] = {0, 1, 2, 4, MaxSlots};
    static constexpr int Count = static_cast<int>(sizeof Sizes / sizeof Sizes[0]);
    ShaderProgram programs[Count];
};

} // namespace engine::backend
