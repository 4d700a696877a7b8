// What a frame redraws, from the frame last drawn and the one to draw: nothing, the
// union of the changed items' old and new bounds, or the whole screen.
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <functional>

using engine::FrameDamage;
using engine::FrameLook;
using engine::ScreenArea;
using engine::Vec2;

namespace {

// Areas are written as their Min corner, then their Max corner. Between gets this one as the limit
// that a region is cut to.
const ScreenArea Screen{{0.0f, 0.0f}, {1080.0f, 1920.0f}};

// A menu: the world, a backdrop-sized panel and two small items.
FrameLook Menu() {
    // Each item is a look number followed by its bounds. The cases address items by index, so
    // their order matters: 0 is the panel that fills the screen, 1 and 2 are the small ones, which
    // do not overlap.
    FrameLook look;
    look.Setup = 1;
    look.World = 2;
    look.Items = {{10, {{0, 0}, {1080, 1920}}}, {11, {{100, 100}, {300, 200}}}, {12, {{500, 800}, {700, 900}}}};
    return look;
}

} // namespace

// Each case applies one change to a fresh menu and compares it with an unchanged one, so no case
// sees the change of another.
TEST(FrameDamage, ChangesAndWhatTheyRedraw) {
    struct Case {
        const char* What;
        std::function<void(FrameLook&)> Change;
        FrameDamage::Kind Kind;
        ScreenArea Region;
    };
    // The union is the box around both bounds, and it is cut to the screen only after it is
    // formed. For the item that leaves the screen, the old (100, 100)-(300, 200) and the new
    // (-500, -400)-(-300, -200) join to (-500, -400)-(300, 200), which is cut to (0, 0)-(300,
    // 200). Dropping the off-screen bounds first would give (100, 100) as the corner instead.
    const Case cases[] = {
        {"nothing", [](FrameLook&) {}, FrameDamage::Kind::None, {}},
        {"an item's look", [](FrameLook& l) { l.Items[1].Look = 99; }, FrameDamage::Kind::Region, {{100, 100}, {300, 200}}},
        {"an item moved: old and new bounds",
         [](FrameLook& l) { l.Items[1].Bound = {{150, 120}, {350, 260}}; }, FrameDamage::Kind::Region,
         {{100, 100}, {350, 260}}},
        {"two items: their union", [](FrameLook& l) { l.Items[1].Look = 98, l.Items[2].Look = 97; },
         FrameDamage::Kind::Region, {{100, 100}, {700, 900}}},
        {"an item past the screen's edge is cut to it",
         [](FrameLook& l) { l.Items[1].Bound = {{-50, -40}, {300, 200}}; }, FrameDamage::Kind::Region,
         {{0, 0}, {300, 200}}},
        {"an item wholly off the screen", [](FrameLook& l) { l.Items[1].Bound = {{-500, -400}, {-300, -200}}, l.Items[1].Look = 5; },
         FrameDamage::Kind::Region, {{0, 0}, {300, 200}}},
        {"the big panel: most of the screen", [](FrameLook& l) { l.Items[0].Look = 96; }, FrameDamage::Kind::Whole, {}},
        {"the world", [](FrameLook& l) { l.World = 3; }, FrameDamage::Kind::Whole, {}},
        {"the window or font", [](FrameLook& l) { l.Setup = 4; }, FrameDamage::Kind::Whole, {}},
        {"an item more", [](FrameLook& l) { l.Items.push_back({13, {{0, 0}, {10, 10}}}); }, FrameDamage::Kind::Whole, {}},
        {"a covering screen opens", [](FrameLook& l) { l.Covered = true; }, FrameDamage::Kind::Whole, {}},
    };
    for (const Case& c : cases) {
        FrameLook now = Menu();
        c.Change(now);
        const FrameDamage damage = FrameDamage::Between(Menu(), now, Screen);
        EXPECT_EQ(damage.What, c.Kind) << c.What;
        // The region is compared only where one is both expected and returned; a wrong kind has
        // already been reported above.
        if (damage.What != FrameDamage::Kind::Region || c.Kind != FrameDamage::Kind::Region) continue;
        EXPECT_EQ(damage.Region.Min, c.Region.Min) << c.What;
        EXPECT_EQ(damage.Region.Max, c.Region.Max) << c.What;
    }
}

// The changes to `now` pile up through this test while `drawn` stays as it was, so the world still
// differs at each later step.
TEST(FrameDamage, UnderACoveringScreenTheWorldsChangesRedrawNothing) {
    FrameLook drawn = Menu(), now = Menu();
    drawn.Covered = now.Covered = true;
    now.World = 7;
    EXPECT_EQ(FrameDamage::Between(drawn, now, Screen).What, FrameDamage::Kind::None);
    // Items count even while the screen is covered: this one alone is redrawn, from its own corner
    // at (500, 800), and the changed world does not widen that to the whole screen.
    now.Items[2].Look = 8;
    const FrameDamage damage = FrameDamage::Between(drawn, now, Screen);
    EXPECT_EQ(damage.What, FrameDamage::Kind::Region);
    EXPECT_EQ(damage.Region.Min, Vec2(500, 800));
    // It closes: the world as it is now shows again.
    now.Covered = false;
    EXPECT_EQ(FrameDamage::Between(drawn, now, Screen).What, FrameDamage::Kind::Whole);
}
