// FrameDamage: what part of the screen a frame must redraw, from what reached the screen
// in the frame last drawn and what would reach it now. The renderer describes each frame
// as a FrameLook (built in engine/backend/gl/FrameSignature) and keeps the last drawn
// one; this compares the two. Pure arithmetic, no GL.
//
// A frame is redrawn whole when anything beyond the screens' items differs (the window,
// the letterbox, the font, whether a screen covers the world, the world unless it is
// covered), when items come or go, or when what changed covers most of the screen; it
// is redrawn in the union of the old and new bounds of the items that changed otherwise;
// and not at all when nothing differs.
#pragma once

#include "engine/math/MathTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of the screen, reference pixels (y up).
struct ScreenArea {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};
};

struct FrameLook {
    // One drawn object of a screen: a digest of everything its drawing reads, and where
    // it may put pixels (reference pixels, y up).
    struct Item {
        uint64_t Look = 0;
        ScreenArea Bound;
    };
    uint64_t Setup = 0;  // the window, letterbox and font
    uint64_t World = 0;  // the world's camera and everything it draws
    bool Covered = false; // a screen that covers the world is shown
    std::vector<Item> Items;
};

struct FrameDamage {
    enum class Kind { None, Region, Whole };
    Kind What = Kind::Whole;
    ScreenArea Region; // for Kind::Region

    // Beyond this share of the screen, a region costs about what the whole does.
    static constexpr float WholeShare = 0.5f;

    // `screen`: the part of screen space the window shows (wider than the canvas in a
    // landscape window); a region is cut to it.
    static FrameDamage Between(const FrameLook& drawn, const FrameLook& now, const ScreenArea& screen);
};

} // namespace engine
