/*
 * Compares two frame descriptions from the broadest difference to the narrowest: shared state
 * first, then the items pair by pair at the same index, then the area of what changed. The result
 * starts as Whole, so returning it untouched asks for a full redraw.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace engine {

namespace {
ScreenArea Union(const ScreenArea& a, const ScreenArea& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }
bool Same(const ScreenArea& a, const ScreenArea& b) { return a.Min == b.Min && a.Max == b.Max; }
bool Empty(const ScreenArea& r) { return r.Max.x <= r.Min.x || r.Max.y <= r.Min.y; }
} // namespace

FrameDamage FrameDamage::Between(const FrameLook& drawn, const FrameLook& now, const ScreenArea& screen) {
    FrameDamage whole;
    if (drawn.Setup != now.Setup || drawn.Covered != now.Covered) return whole;
    if (!now.Covered && drawn.World != now.World) return whole;
    if (drawn.Items.size() != now.Items.size()) return whole;

    bool any = false;
    ScreenArea region;
    const auto add = [&](const ScreenArea& r) {
        if (Empty(r)) return;
        region = any ? Union(region, r) : r;
        any = true;
    };
    for (size_t i = 0; i < now.Items.size(); ++i) {
        const FrameLook::Item& before = drawn.Items[i];
        const FrameLook::Item& after = now.Items[i];
        if (before.Look == after.Look && Same(before.Bound, after.Bound)) continue;
        // Both bounds count: the old one so that what was drawn there is erased, the new one so
        // that the item appears where it is now.
        add(before.Bound);
        add(after.Bound);
    }
    FrameDamage damage;
    if (!any) {
        damage.What = Kind::None;
        return damage;
    }
    region.Min = glm::max(region.Min, screen.Min);
    region.Max = glm::min(region.Max, screen.Max);
    if (Empty(region)) {
        damage.What = Kind::None;
        return damage;
    }
    const Vec2 size = region.Max - region.Min;
    const Vec2 all = screen.Max - screen.Min;
    // On a 100 x 100 screen the limit is 5000: a region of 80 x 60 (4800) stays a region, one of
    // 80 x 70 (5600) becomes a whole redraw.
    if (size.x * size.y > WholeShare * all.x * all.y) return whole;
    damage.What = Kind::Region;
    damage.Region = region;
    return damage;
}

} // namespace engine
