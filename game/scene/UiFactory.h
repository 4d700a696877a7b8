// UiFactory: small builders for the screens' widgets, so that layouts read as a list of
// named rectangles. Positions are reference pixels relative to the anchor point.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneObject;
class Image;
} // namespace engine

namespace UiFactory {

// A full-screen canvas root (one screen).
engine::SceneObject& Screen(engine::Scene& scene, std::string_view name, int sortOrder = 0);
// A rectangle under `parent`, anchored at `anchor` (fractions of the parent), its pivot at
// `position` from that anchor, of `size`.
engine::SceneObject& Rect(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
// A rectangle that spans its parent, inset by `inset` pixels on every side.
engine::SceneObject& Stretch(engine::SceneObject& parent, std::string_view name, float inset = 0.0f);
engine::Text& Label(engine::SceneObject& object, std::string_view text, float fontSize,
                    engine::Color32 color = {255, 255, 255, 255}, engine::TextAlign align = engine::TextAlign::Center);
engine::Image& Picture(engine::SceneObject& object, std::string_view spritePath,
                       engine::Color32 color = {255, 255, 255, 255});
engine::Image& Panel(engine::SceneObject& object, engine::Color32 color, float cornerRadius = 24.0f);

} // namespace UiFactory
