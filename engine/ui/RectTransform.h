// RectTransform: a screen-space rectangle relative to its parent's rectangle.
// Anchors (fractions of the parent's rectangle) give a reference point or span; the
// anchored position (the transform's local x and y) offsets the pivot from it; SizeDelta
// adds to the anchors' span. UiLayout turns this into the transform's AnchorShift, so
// world positions of UI objects are screen points in reference pixels.
// The values are written through setters, which mark the rectangle for the layout (a
// write of the value already held, bit for bit, marks nothing).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(const Vec2& p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

class RectTransform : public ComponentBase<RectTransform> {
public:
    const Vec2& AnchorMin() const { return anchorMin; }
    const Vec2& AnchorMax() const { return anchorMax; }
    const Vec2& Pivot() const { return pivot; }
    const Vec2& SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(const Vec2& anchor) { Write(anchorMin, anchor); }
    void SetAnchorMax(const Vec2& anchor) { Write(anchorMax, anchor); }
    void SetPivot(const Vec2& fraction) { Write(pivot, fraction); }
    void SetSizeDelta(const Vec2& size) { Write(sizeDelta, size); }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    // The rectangle in screen space, from the last layout.
    Rect WorldRect() const;
    // Lower-left corner's offset from the lower-left anchor point.
    Vec2 OffsetMin() const;
    // Moves the rectangle (keeping its size) so that OffsetMin().x becomes x.
    void SetOffsetMinX(float x);

    // Layout side.
    Rect ParentRect() const;
    Vec2 ComputeAnchorShift() const;

    // A rectangle coming or going changes its object's placement.
    void Attached() override;
    void Detached() override;

private:
    void Write(Vec2& field, const Vec2& value);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.0f};
};

} // namespace engine
