/*
 * Redraws a frame into a second target through a callback and compares the pixels on the CPU.
 * Compare and CompareLive both go through Draw, which prepares the targets, runs the callback and
 * reads both pictures back with Read; they differ in how they judge the result, exactly or within
 * a tolerance. The counters add up over the object's life and are printed by the destructor.
 */
#include "engine/backend/gl/FrameCheck.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::backend {

bool FrameCheck::Asked() {
    if (!Available) return false;
    const char* value = std::getenv("SINKSHOT_FRAME_CHECK");
    return value && std::strcmp(value, "1") == 0;
}

FrameCheck::~FrameCheck() {
    std::fprintf(stderr, "frame check: %ld frames compared (%ld whole, %ld in part, %ld not drawn), %ld differed\n",
                 frames, whole, part, nothing, differing);
    std::fprintf(stderr,
                 "frame check: %ld pictures compared with the live world, largest difference %d/255, %ld pixels past %d\n",
                 pictures, largest, pastTolerance, Tolerance);
}

void FrameCheck::Read(const FrameTarget& source, std::vector<uint8_t>& pixels) {
    const int w = source.Width(), h = source.Height();
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // The source may be multisampled, which glReadPixels cannot read, so it is first copied into a
    // target without samples.
    source.CopyTo(resolved.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

bool FrameCheck::Draw(const FrameTarget& kept, const std::function<void(unsigned)>& draw) {
    const int w = kept.Width(), h = kept.Height();
    // The reference takes the kept target's size, sample count and alpha, so that the targets
    // themselves add no difference. If either target cannot be had, the callers return without
    // counting the frame.
    if (!reference.Ensure(w, h, kept.Samples(), true, kept.Alpha()) || !resolved.Ensure(w, h, 0, false, kept.Alpha()))
        return false;
    draw(reference.Framebuffer());
    Read(kept, keptPixels);
    Read(reference, wholePixels);
    return true;
}

void FrameCheck::Compare(const FrameTarget& kept, Drawn drawn, const std::function<void(unsigned)>& drawWhole) {
    if (!Draw(kept, drawWhole)) return;
    ++frames;
    if (drawn == Drawn::Whole) ++whole;
    if (drawn == Drawn::Part) ++part;
    if (drawn == Drawn::Nothing) ++nothing;
    long count = 0;
    // Three of the four bytes are compared: a difference in alpha alone does not count.
    for (size_t i = 0; i < keptPixels.size(); i += 4)
        if (std::memcmp(&keptPixels[i], &wholePixels[i], 3) != 0) ++count;
    if (count == 0) return;
    ++differing;
    const char* kind = drawn == Drawn::Whole ? "drawn whole" : drawn == Drawn::Part ? "drawn in part" : "not drawn";
    Log::Warning("frame check: frame " + std::to_string(frames) + " (" + kind + ") differs from a whole redraw in " +
                 std::to_string(count) + " pixels");
}

void FrameCheck::CompareLive(const FrameTarget& kept, const std::function<void(unsigned)>& drawLive) {
    if (!Draw(kept, drawLive)) return;
    ++pictures;
    int frameLargest = 0;
    long count = 0;
    for (size_t i = 0; i < keptPixels.size(); i += 4) {
        int pixel = 0;
        // The bytes are promoted to int, so the subtraction can go below zero without wrapping.
        // Channel differences of 3, 5 and 1 make the pixel's 5, which is past a tolerance of 4.
        for (size_t k = 0; k < 3; ++k) pixel = std::max(pixel, std::abs(keptPixels[i + k] - wholePixels[i + k]));
        frameLargest = std::max(frameLargest, pixel);
        if (pixel > Tolerance) ++count;
    }
    largest = std::max(largest, frameLargest);
    pastTolerance += count;
    if (count > 0)
        Log::Warning("frame check: the frame over the picture taken at frame " + std::to_string(frames) +
                     " differs from the live world by up to " + std::to_string(frameLargest) + "/255, past " +
                     std::to_string(Tolerance) + " in " + std::to_string(count) + " pixels");
}

} // namespace engine::backend
