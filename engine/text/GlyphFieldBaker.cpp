#include "engine/text/GlyphFieldBaker.h"

#include <stb/stb_truetype.h>

#include <algorithm>

namespace engine {

GlyphFieldBaker::GlyphFieldBaker(std::shared_ptr<const FontFace> fontFace, std::vector<int> glyphIndices, int threads)
    : face(std::move(fontFace)) {
    std::sort(glyphIndices.begin(), glyphIndices.end());
    glyphIndices.erase(std::unique(glyphIndices.begin(), glyphIndices.end()), glyphIndices.end());
    slots.resize(glyphIndices.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i].Glyph = glyphIndices[i];
    if (!face) return;
    const int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(slots.size(), 1)));
    for (int i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
}

GlyphFieldBaker::~GlyphFieldBaker() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    for (std::thread& worker : workers) worker.join();
}

void GlyphFieldBaker::Work() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        while (nextWaiting < slots.size() && slots[nextWaiting].Now != State::Waiting) ++nextWaiting;
        if (nextWaiting == slots.size()) return;
        Slot& slot = slots[nextWaiting];
        slot.Now = State::Baking;
        lock.unlock();
        GlyphField field = BakeGlyphField(*face, slot.Glyph);
        lock.lock();
        slot.Field = std::move(field);
        slot.Now = State::Baked;
        baked.notify_all();
    }
}

std::optional<GlyphField> GlyphFieldBaker::Take(int glyphIndex) {
    const auto at = std::lower_bound(slots.begin(), slots.end(), glyphIndex,
                                     [](const Slot& slot, int glyph) { return slot.Glyph < glyph; });
    if (!face || at == slots.end() || at->Glyph != glyphIndex) return std::nullopt;
    std::unique_lock<std::mutex> lock(mutex);
    Slot& slot = *at;
    if (slot.Now == State::Taken) return std::nullopt;
    if (slot.Now == State::Waiting) {
        slot.Now = State::Taken;
        lock.unlock();
        return BakeGlyphField(*face, glyphIndex);
    }
    baked.wait(lock, [&] { return slot.Now == State::Baked; });
    slot.Now = State::Taken;
    return std::move(slot.Field);
}

std::vector<int> GlyphFieldBaker::PrintableAscii(const FontFace& face) {
    std::vector<int> glyphs;
    for (int codepoint = '!'; codepoint <= '~'; ++codepoint)
        glyphs.push_back(stbtt_FindGlyphIndex(&face.Info(), codepoint));
    return glyphs;
}

} // namespace engine
