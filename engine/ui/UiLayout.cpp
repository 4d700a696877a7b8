#include "engine/ui/UiLayout.h"

#include "engine/core/Assert.h"
#include "engine/core/BoundState.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutState.h"

#include <cstring>
#include <memory>

namespace engine {

namespace {
Rect CanvasRect(const SceneObject& object) {
    Rect r{{0.0f, 0.0f}, {Screen::Width(), Screen::Height()}};
    const auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->SafeAreaAware()) {
        const SafeArea& s = Screen::Insets();
        r.Min += Vec2(s.Left, s.Bottom);
        r.Max -= Vec2(s.Right, s.Top);
    }
    return r;
}

// Where a rectangle sits in its parent's: the shift that puts its pivot on the reference
// point of its anchors, and then its own rectangle once its world matrix is known. The
// layout and its debug check share them, so the check recomputes exactly what was written.
Vec3 AnchorShiftIn(const RectTransform& rect, const Rect& parent, const Mat4* parentWorld) {
    const Vec2 parentSize = parent.Size();
    const Vec2 anchorLow = parent.Min + rect.AnchorMin() * parentSize;
    const Vec2 anchorHigh = parent.Min + rect.AnchorMax() * parentSize;
    const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * rect.Pivot();
    const Vec2 origin = parentWorld ? Vec2((*parentWorld)[3]) : Vec2(0.0f);
    return Vec3(reference - origin, 0.0f);
}

Rect OwnRect(const RectTransform& rect, const Rect& parent, const Mat4& world) {
    const Vec2 size = (rect.AnchorMax() - rect.AnchorMin()) * parent.Size() + rect.SizeDelta();
    Rect own;
    own.Min = Vec2(world[3]) - size * rect.Pivot();
    own.Max = own.Min + size;
    return own;
}

// Which objects a pass places: those marked (and what is below a marked one), or all.
enum class Pass { Marked, All };

// One pass from the roots down: each rectangle is placed from its parent's rectangle and
// world matrix, handed down, so the layout costs one visit per object placed.
// `forced`: the parent's own inputs changed, so this object's inputs did too.
void Place(SceneObject& object, const Mat4* parentWorld, const Rect* parentRect, Pass pass, bool forced) {
    Transform& transform = object.transform;
    bool placeBelow = true;
    if (pass == Pass::Marked) {
        if (!forced && !transform.MarkedForLayout()) return;
        placeBelow = transform.TakeLayoutMarks() || forced;
    }
    transform.WatchForLayout();
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        const Mat4 world = parentWorld ? *parentWorld * transform.LocalMatrix() : transform.LocalMatrix();
        for (const auto& child : object.Children()) Place(*child, &world, nullptr, pass, placeBelow);
        return;
    }
    const Rect parent = parentRect ? *parentRect : CanvasRect(object);
    transform.SetAnchorShift(AnchorShiftIn(*rect, parent, parentWorld));
    const Mat4 world = parentWorld ? *parentWorld * transform.LocalMatrix() : transform.LocalMatrix();
    const Rect own = OwnRect(*rect, parent, world);
    for (const auto& child : object.Children()) Place(*child, &world, &own, pass, placeBelow);
}

bool SameInsets(const SafeArea& a, const SafeArea& b) { return std::memcmp(&a, &b, sizeof(SafeArea)) == 0; }

// The changes that are inputs of the layout (its own AnchorShift writes are not, nor the
// poses of transforms it does not place).
constexpr uint8_t LayoutInputs = SceneChange::Parent | SceneChange::Tree | SceneChange::Layout;

// Marks what the changes recorded since the layout last read touch.
void MarkChanged(SceneChanges& changes, int reader) {
    for (const ChangeEntry& change : changes.Drain(reader)) {
        if (!change.Object || !(change.What & LayoutInputs)) continue;
        change.Object->transform.MarkForLayout();
    }
}

// Whether every rectangle below `object` that the layout will not place again (no input
// of it changed) holds what placing it now would give: the check of the debug builds,
// which writes nothing.
[[maybe_unused]] bool Placed(const SceneObject& object, const Mat4* parentWorld, const Rect* parentRect) {
    const Transform& transform = object.transform;
    if (transform.MarkedSelfForLayout()) return true; // placed anew, with all below it, next
    const auto* rect = object.GetComponent<RectTransform>();
    const Mat4 world = parentWorld ? *parentWorld * transform.LocalMatrix() : transform.LocalMatrix();
    if (!rect) {
        for (const auto& child : object.Children())
            if (!Placed(*child, &world, nullptr)) return false;
        return true;
    }
    const Rect parent = parentRect ? *parentRect : CanvasRect(object);
    const Vec3 shift = AnchorShiftIn(*rect, parent, parentWorld);
    if (std::memcmp(&shift, &transform.AnchorShift(), sizeof(Vec3)) != 0) return false;
    const Rect own = OwnRect(*rect, parent, world);
    for (const auto& child : object.Children())
        if (!Placed(*child, &world, &own)) return false;
    return true;
}

// The layout's reader of a scene's change record, a part of the scene. At the end of
// each frame of the debug builds it takes in what changed, then checks that all the
// layout will not place again is placed as placing it now would.
struct LayoutReader : ScenePart {
    explicit LayoutReader(Scene& scene) : OwnerScene(scene), Reader(scene.Changes().AddReader(LayoutInputs)) {}
    ~LayoutReader() override { OwnerScene.Changes().RemoveReader(Reader); }
    void CheckKept() override {
        const UiLayoutState& last = BoundState<UiLayoutState>::Get();
        if (last.Width != Screen::Width() || last.Height != Screen::Height() || !SameInsets(last.Insets, Screen::Insets()))
            return; // every screen is placed anew
        MarkChanged(OwnerScene.Changes(), Reader);
        for ([[maybe_unused]] const auto& root : OwnerScene.Roots())
            SINKSHOT_ASSERT(!root->GetComponent<RectTransform>() || Placed(*root, nullptr, nullptr),
                            "the layout of \"" + root->Name +
                                "\" is not what placing it now gives: a change of its inputs was not recorded or not read");
    }
    Scene& OwnerScene;
    int Reader;
};
} // namespace

void UiLayout::ApplyTree(SceneObject& object) {
    SceneObject* parent = object.Parent();
    if (!parent) {
        Place(object, nullptr, nullptr, Pass::All, true);
        return;
    }
    const Mat4 parentWorld = parent->transform.WorldMatrix();
    const auto* parentRect = parent->GetComponent<RectTransform>();
    const Rect rect = parentRect ? parentRect->WorldRect() : Rect{};
    Place(object, &parentWorld, parentRect ? &rect : nullptr, Pass::All, true);
}

void UiLayout::Apply(Scene& scene) {
    UiLayoutState& last = BoundState<UiLayoutState>::Get();
    const float width = Screen::Width();
    const float height = Screen::Height();
    const SafeArea& insets = Screen::Insets();
    const bool sameScreen = last.Width == width && last.Height == height && SameInsets(last.Insets, insets);
    LayoutReader* reading = scene.FindPart<LayoutReader>();
    const bool firstLayout = !reading; // of this scene: every transform is new to it
    if (firstLayout) reading = &scene.AddPart(std::make_unique<LayoutReader>(scene));
    SceneChanges& changes = scene.Changes();
    if (changes.AnySince(changes.Cursor(reading->Reader), LayoutInputs))
        MarkChanged(changes, reading->Reader);
    else
        changes.Skip(reading->Reader);
    // (Marks may also come from a read of the record since the last layout.)
    bool anyMarked = false;
    for (const auto& root : scene.Roots()) anyMarked = anyMarked || root->transform.MarkedForLayout();
    if (!firstLayout && sameScreen && !anyMarked) return;
    // Only screens carry rectangles; the battle field's objects need no layout.
    for (const auto& root : scene.Roots()) {
        if (sameScreen && !root->transform.MarkedForLayout()) continue;
        if (root->GetComponent<RectTransform>())
            Place(*root, nullptr, nullptr, Pass::Marked, !sameScreen);
        else
            root->transform.TakeLayoutMarks(); // marked again only if it gains a rectangle
    }
    last = UiLayoutState{width, height, insets};
}

void UiLayout::ApplyFull(Scene& scene) {
    for (const auto& root : scene.Roots())
        if (root->GetComponent<RectTransform>()) Place(*root, nullptr, nullptr, Pass::All, true);
}

} // namespace engine
