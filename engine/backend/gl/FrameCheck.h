// FrameCheck: the renderer's self-test for drawing only what changed (GlRenderer.h,
// SINKSHOT_FRAME_CHECK=1). After each frame kept in the renderer's target, the whole
// frame is drawn again into a target of its own and the two are compared pixel for
// pixel; a frame that differs is logged with the count of differing pixels. When it goes,
// it prints how many frames were compared, drawn in part, or not drawn, and how many
// differed, so that a test can read the outcome of a run.
#pragma once

#include "engine/backend/gl/FrameTarget.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::backend {

class FrameCheck {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool Available = false; // a page has no environment to ask it in
#else
    static constexpr bool Available = true;
#endif
    static bool Asked();
    ~FrameCheck();

    enum class Drawn { Whole, Part, Nothing };
    // Compares `kept` with the frame `drawWhole` draws into the framebuffer it is given.
    void Compare(const FrameTarget& kept, Drawn drawn, const std::function<void(unsigned)>& drawWhole);

private:
    void Read(const FrameTarget& source, std::vector<uint8_t>& pixels);

    FrameTarget reference, resolved;
    std::vector<uint8_t> keptPixels, wholePixels;
    long frames = 0, whole = 0, part = 0, nothing = 0, differing = 0;
};

} // namespace engine::backend
