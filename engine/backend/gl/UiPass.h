// UiPass: the screens, drawn over the world in reference pixels (1080 wide, y up) mapped
// onto the letterboxed canvas. Canvases draw in SortOrder (scene order among equals),
// and within one, objects in scene order, a parent before its children; only active
// objects. Per object: its Image (a picture, or a rounded rectangle of its colour when
// it has no picture or the picture is missing), then an input field's box and text, then
// its Text. A held button draws 5 % smaller and darker; a slider's fill image (see
// Slider) covers the share of the bar that the value covers.
// The pass only reads the scene: the layout it draws is the frame's (UiLayout, run by
// the engine before render).
// An input field draws its own text (or placeholder) and caret, styled by a Text on the
// same object if there is one, so give it no Text child of its own.
// The renderer picks which canvases a pass draws: all of them over the live world; under
// a covering screen, those under it into the world's picture, then the rest over it.
#pragma once

#include "engine/backend/gl/RenderContext.h"
#include "engine/backend/gl/ScreenPose.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class Image;
class InputField;
} // namespace engine

namespace engine::backend {

class UiPass {
public:
    // Draws `canvases` (shown ones, in drawing order: FrameSignature::Canvases), all but
    // the Image of `skip` (a covering screen's backdrop, which the renderer draws into the
    // world's picture instead).
    void Draw(const SceneObject* const* canvases, size_t count, const SceneObject* skip, RenderContext& context);

private:
    using State = ScreenPose;
    struct Label {
        std::string Text;
        float FontSize = 64.0f;
        TextAlign Align = TextAlign::Center;
        Vec4 Color{1.0f};
        bool Outline = false;
        float Padding = 0.0f;
        bool Wrap = true; // at the box's width; a fitted text stays on one line
    };

    void DrawObject(const SceneObject& object, State state, RenderContext& context);
    void DrawImage(const Image& image, Rect rect, float fill, const State& state, RenderContext& context);
    void DrawInputField(const InputField& field, const SceneObject& object, const Rect& rect, const State& state,
                        RenderContext& context);
    // Returns the caret's position (reference pixels, mapped) and line height.
    Vec3 DrawLabel(const Label& label, const Rect& rect, const State& state, RenderContext& context);
    void FillRoundedRect(const Rect& rect, const Vec4& color, float radius, RenderContext& context);

    const SceneObject* skipped = nullptr;
    std::vector<BatchVertex> gradientCorners;
};

} // namespace engine::backend
