/*
 * Splits the work between a slot list in baking order and a sorted index over it, both complete
 * before the first worker starts, so Take can search the index without the lock. Slot states and
 * fields are touched under the mutex from then on, while the baking itself runs with it released.
 */
#include "engine/text/GlyphFieldBaker.h"

#include "engine/text/Utf8.h"

#include <stb/stb_truetype.h>

#include <algorithm>

namespace engine {

GlyphFieldBaker::GlyphFieldBaker(std::shared_ptr<const FontFace> fontFace, const std::vector<int>& glyphIndices,
                                 int threads)
    : face(std::move(fontFace)) {
    for (const int glyph : glyphIndices) {
        // Slot numbers are never below 0, so searching for (glyph, 0) lands on that glyph's entry
        // if there is one, and otherwise on the place that keeps the index ascending.
        const auto at = std::lower_bound(lookup.begin(), lookup.end(), std::pair<int, size_t>(glyph, 0));
        if (at != lookup.end() && at->first == glyph) continue; // a repeat keeps its first place
        lookup.insert(at, {glyph, slots.size()});
        slots.emplace_back().Glyph = glyph;
    }
    if (!face) return;
    // No more threads than glyphs: 8 asked for 3 glyphs gives 3. An empty list still gives one,
    // which finds nothing waiting and returns.
    const int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(slots.size(), 1)));
    for (int i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
}

GlyphFieldBaker::~GlyphFieldBaker() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    // A worker looks at the flag only between fields, so each join may last as long as one bake.
    for (std::thread& worker : workers) worker.join();
}

void GlyphFieldBaker::Work() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        while (nextWaiting < slots.size() && slots[nextWaiting].Now != State::Waiting) ++nextWaiting;
        // No slot goes back to Waiting, so a worker that reaches the end can leave for good.
        if (nextWaiting == slots.size()) return;
        Slot& slot = slots[nextWaiting];
        // Claimed before the lock is released, so neither another worker nor Take starts the same
        // glyph. The reference stays good because the slot list no longer grows.
        slot.Now = State::Baking;
        lock.unlock();
        GlyphField field = BakeGlyphField(*face, slot.Glyph);
        lock.lock();
        slot.Field = std::move(field);
        slot.Now = State::Baked;
        // Callers may be waiting for different slots, so all wake and each checks its own.
        baked.notify_all();
    }
}

std::optional<GlyphField> GlyphFieldBaker::Take(int glyphIndex) {
    const auto at = std::lower_bound(lookup.begin(), lookup.end(), std::pair<int, size_t>(glyphIndex, 0));
    if (!face || at == lookup.end() || at->first != glyphIndex) return std::nullopt;
    std::unique_lock<std::mutex> lock(mutex);
    Slot& slot = slots[at->second];
    if (slot.Now == State::Taken) return std::nullopt;
    if (slot.Now == State::Waiting) {
        // Marked before unlocking, so the workers pass over this slot while the caller bakes it.
        slot.Now = State::Taken;
        lock.unlock();
        return BakeGlyphField(*face, glyphIndex);
    }
    baked.wait(lock, [&] { return slot.Now == State::Baked; });
    slot.Now = State::Taken;
    return std::move(slot.Field);
}

std::vector<int> GlyphFieldBaker::GlyphsOf(const FontFace& face, const std::string& text) {
    std::vector<int> glyphs;
    for (const uint32_t codepoint : DecodeUtf8(text))
        glyphs.push_back(stbtt_FindGlyphIndex(&face.Info(), static_cast<int>(codepoint)));
    return glyphs;
}

std::vector<int> GlyphFieldBaker::PrintableAscii(const FontFace& face) {
    std::vector<int> glyphs;
    for (int codepoint = '!'; codepoint <= '~'; ++codepoint)
        glyphs.push_back(stbtt_FindGlyphIndex(&face.Info(), codepoint));
    return glyphs;
}

} // namespace engine
