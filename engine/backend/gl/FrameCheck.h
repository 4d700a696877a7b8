// FrameCheck: the renderer's self-test for drawing only what changed (GlRenderer.h,
// SINKSHOT_FRAME_CHECK=1). After each frame kept in the renderer's target, the whole
// frame is drawn again into a target of its own and the two are compared pixel for
// pixel; a frame that differs is logged with the count of differing pixels. A frame drawn
// over a picture of the world just taken is also compared with the frame drawn over the
// live world, which may differ by the picture's softness only: the largest difference of
// a colour channel is kept, and pixels past Tolerance are logged. When it goes, it prints
// how many frames were compared, drawn in part, or not drawn, and how many differed, then
// the pictures' comparisons, so that a test can read the outcome of a run.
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

    // A channel's difference from the live world that the picture's softness may give,
    // out of 255.
    static constexpr int Tolerance = 4;

    enum class Drawn { Whole, Part, Nothing };
    // Compares `kept` with the frame `drawWhole` draws into the framebuffer it is given.
    void Compare(const FrameTarget& kept, Drawn drawn, const std::function<void(unsigned)>& drawWhole);
    // Compares `kept`, drawn over the world's picture, with the frame `drawLive` draws.
    void CompareLive(const FrameTarget& kept, const std::function<void(unsigned)>& drawLive);

private:
    bool Draw(const FrameTarget& kept, const std::function<void(unsigned)>& draw);
    void Read(const FrameTarget& source, std::vector<uint8_t>& pixels);

    FrameTarget reference, resolved;
    std::vector<uint8_t> keptPixels, wholePixels;
    long frames = 0, whole = 0, part = 0, nothing = 0, differing = 0;
    long pictures = 0, pastTolerance = 0;
    int largest = 0;
};

} // namespace engine::backend
