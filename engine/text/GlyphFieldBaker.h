// GlyphFieldBaker: bakes the distance fields (GlyphField) of a list of one face's glyphs
// on worker threads of its own, so that they are ready before the text that needs them
// is first drawn: the desktop bakes the printable ASCII glyphs while its window opens,
// which takes longer than baking them, instead of baking each on the frame that first
// shows it. The fields are BakeGlyphField's, byte for byte.
// The workers take the glyphs in the order given (the ones wanted first go first). A
// field is handed over once. One asked for before a worker has begun it is baked by the
// asking thread itself, so nobody waits behind a worker that has not started yet; one a
// worker is baking is waited for. The baker's threads end when it goes, after the
// field each is baking (a field takes well under a millisecond).
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/GlyphField.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class GlyphFieldBaker {
public:
    // Starts baking `glyphIndices` (indices of the face, as in BakeGlyphField), in this
    // order (a repeat is baked once, in its first place), on `threads` threads (at least
    // one).
    GlyphFieldBaker(std::shared_ptr<const FontFace> face, const std::vector<int>& glyphIndices, int threads);
    ~GlyphFieldBaker();
    GlyphFieldBaker(const GlyphFieldBaker&) = delete;
    GlyphFieldBaker& operator=(const GlyphFieldBaker&) = delete;

    const std::shared_ptr<const FontFace>& Face() const { return face; }
    // The field of `glyphIndex` when it is one of the list and not handed over before;
    // none otherwise.
    std::optional<GlyphField> Take(int glyphIndex);

    // The glyph indices of the face's printable ASCII characters ('!' to '~').
    static std::vector<int> PrintableAscii(const FontFace& face);
    // The glyph indices of the characters of `text` (UTF-8), in order.
    static std::vector<int> GlyphsOf(const FontFace& face, const std::string& text);

private:
    enum class State { Waiting, Baking, Baked, Taken };
    struct Slot {
        int Glyph = 0;
        State Now = State::Waiting;
        GlyphField Field;
    };
    void Work();

    std::shared_ptr<const FontFace> face;
    std::vector<Slot> slots;                    // in baking order
    std::vector<std::pair<int, size_t>> lookup; // (glyph index, its slot), ascending
    size_t nextWaiting = 0;                     // slots before it are no longer waiting
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable baked;
    std::vector<std::thread> workers;
};

} // namespace engine
