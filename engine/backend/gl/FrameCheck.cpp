#include "engine/backend/gl/FrameCheck.h"

#include "engine/core/Log.h"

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
}

void FrameCheck::Read(const FrameTarget& source, std::vector<uint8_t>& pixels) {
    const int w = source.Width(), h = source.Height();
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    source.CopyTo(resolved.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void FrameCheck::Compare(const FrameTarget& kept, Drawn drawn, const std::function<void(unsigned)>& drawWhole) {
    const int w = kept.Width(), h = kept.Height();
    if (!reference.Ensure(w, h, kept.Samples(), true, kept.Alpha()) || !resolved.Ensure(w, h, 0, false, kept.Alpha())) return;
    ++frames;
    if (drawn == Drawn::Whole) ++whole;
    if (drawn == Drawn::Part) ++part;
    if (drawn == Drawn::Nothing) ++nothing;
    drawWhole(reference.Framebuffer());
    Read(kept, keptPixels);
    Read(reference, wholePixels);
    long count = 0;
    for (size_t i = 0; i < keptPixels.size(); i += 4)
        if (std::memcmp(&keptPixels[i], &wholePixels[i], 3) != 0) ++count;
    if (count == 0) return;
    ++differing;
    const char* kind = drawn == Drawn::Whole ? "drawn whole" : drawn == Drawn::Part ? "drawn in part" : "not drawn";
    Log::Warning("frame check: frame " + std::to_string(frames) + " (" + kind + ") differs from a whole redraw in " +
                 std::to_string(count) + " pixels");
}

} // namespace engine::backend
