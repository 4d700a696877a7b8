// UiLayout: places every RectTransform of the screens relative to its parent's rectangle
// (parents first), writing the transforms' AnchorShift. The engine runs Apply once a
// frame, after the updates and before drawing; the next frame's pointer is routed
// against that placement, the one drawn.
//
// Apply places again only what changed since it last ran: nothing at all when the
// scene's change record holds no input of the layout since it last read it and the
// screen's size and safe area are as they were; otherwise the transforms that the
// record names (Transform::MarkForLayout: their local values or parent, their
// rectangle's values or canvas changed, or they are new) with everything below them, reached through their marked ancestors, and every
// screen when the screen's size or safe area changed. Unmarked subtrees, shown or
// hidden, are skipped: their inputs are as they were when they were last placed, so
// they already hold, bit for bit, what placing them again would compute. Activation is
// no input (a hidden screen is placed as a shown one, so that showing it needs no
// layout), nor are texts and pictures: the layout reads none. In the debug builds each
// Apply checks every screen against what placing it now gives (SINKSHOT_ASSERT).
#pragma once

namespace engine {

class Scene;
class SceneObject;

class UiLayout {
public:
    // Places what changed since the last layout of the scene.
    static void Apply(Scene& scene);
    // Places every rectangle under `object` at once, against its parent's current
    // placement: for code that needs a rectangle placed in the middle of a frame.
    static void ApplyTree(SceneObject& object);
    // Places every rectangle of the scene, changed or not, leaving the marks as they are:
    // the reference that Apply is checked against.
    static void ApplyFull(Scene& scene);
};

} // namespace engine
