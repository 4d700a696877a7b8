// FrameSignature: describes the frame the passes would draw now as a FrameLook
// (engine/render/FrameDamage.h), before anything is drawn: a digest of every input of the
// world pass (the camera, the light, each drawn object's matrix, pose, colour, texture,
// points and age) and, for each object a screen draws, a digest of what it draws (its
// rectangle, tint, picture, text and style, the press and clip poses over it) with where
// its pixels may fall. It reads what UiPass and WorldPass read, in their order: a new
// input of theirs belongs here too, or its changes would not show until something else
// moves (the frame check of GlRenderer, SINKSHOT_FRAME_CHECK=1, finds such a miss).
// It also finds where a screen that covers the world (Canvas::CoversWorld) splits the
// frame: what lies under it (the world and the screens before it) the renderer keeps as a
// picture, and the screen's backdrop, when the first thing it draws is a plain colour
// over its whole view (nearly opaque), goes into that picture too instead of being drawn
// over it in every frame: a whole frame then costs one layer for all of them.
#pragma once

#include "engine/backend/gl/ScreenPose.h"
#include "engine/render/FrameDamage.h"

namespace engine {
class Camera;
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace engine::backend {

struct RenderContext;

class FrameSignature {
public:
    // A text's pixels may pass its rectangle by its outline and the glyphs' overhang: this
    // share of its font size on each side.
    static constexpr float TextMargin = 0.5f;

    // `look` is filled anew (its item list keeps its storage, so a steady frame allocates
    // nothing).
    void Take(const Scene* scene, const Camera* camera, RenderContext& context, FrameLook& look);

    // Of the frame last taken: the shown canvases in drawing order (SortOrder, scene order
    // among equals); the place of the first that covers the world among them (their
    // count when none does: look.Covered says whether one does); its backdrop, or null,
    // and the backdrop's colour as drawn (alpha not multiplied in; alpha 0 when none).
    const std::vector<const SceneObject*>& Canvases() const { return canvases; }
    size_t CoverFirst() const { return coverFirst; }
    const SceneObject* Backdrop() const { return backdrop; }
    Vec4 BackdropColor() const { return backdropColor; }

private:
    using State = ScreenPose;
    void World(const SceneObject& object, uint64_t& hash, RenderContext& context);
    void Screen(const SceneObject& object, State state, RenderContext& context, FrameLook& look);
    void SeeBackdrop(const SceneObject& object, const Image* image, const State& state, const ScreenArea& area,
                     const RenderContext& context);

    std::vector<const SceneObject*> canvases;
    size_t coverFirst = 0;
    bool seeking = false; // for the covering screen's first drawing
    const SceneObject* backdrop = nullptr;
    Vec4 backdropColor{0.0f};
};

} // namespace engine::backend
