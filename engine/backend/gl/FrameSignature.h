// FrameSignature: describes the frame the passes would draw now as a FrameLook
// (engine/render/FrameDamage.h), before anything is drawn: a digest of every input of the
// world pass (the camera, the light, each drawn object's matrix, pose, colour, texture,
// points and age) and, for each object a screen draws, a digest of what it draws (its
// rectangle, tint, picture, text and style, the press and clip poses over it) with where
// its pixels may fall. It reads what UiPass and WorldPass read, in their order: a new
// input of theirs belongs here too, or its changes would not show until something else
// moves (the frame check of GlRenderer, SINKSHOT_FRAME_CHECK=1, finds such a miss).
#pragma once

#include "engine/backend/gl/ScreenPose.h"
#include "engine/render/FrameDamage.h"

namespace engine {
class Camera;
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

private:
    using State = ScreenPose;
    void World(const SceneObject& object, uint64_t& hash, RenderContext& context);
    void Screen(const SceneObject& object, State state, RenderContext& context, FrameLook& look);

    std::vector<const SceneObject*> canvases;
};

} // namespace engine::backend
