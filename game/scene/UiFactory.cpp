/*
 * Builds the object tree of a screen from scene objects and UI components. Screen makes the canvas
 * root, Rect and Stretch hang child objects under a parent, and Label, Picture and Panel put the
 * drawn component on an object that already exists. A caller therefore places an object first and
 * dresses it second, and can keep adjusting what it made through the returned reference.
 */
#include "game/scene/UiFactory.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiFactory {

engine::SceneObject& Screen(engine::Scene& scene, std::string_view name, int sortOrder) {
    engine::SceneObject& screen = scene.CreateObject(std::string(name));
    screen.Layer = 5;
    screen.AddComponent<engine::Canvas>().SortOrder = sortOrder;
    auto& rect = screen.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return screen;
}

engine::SceneObject& Rect(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& object = parent.AddChild(std::string(name));
    object.Layer = 5;
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    // Both anchors sit on one point, so the size delta is the rectangle's whole size, whatever the
    // parent measures.
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::SceneObject& Stretch(engine::SceneObject& parent, std::string_view name, float inset) {
    engine::SceneObject& object = parent.AddChild(std::string(name));
    object.Layer = 5;
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The size delta adds to the span between the anchors, here the whole parent, so the inset
    // counts once per side: 10 gives -20 on each axis.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return object;
}

engine::Text& Label(engine::SceneObject& object, std::string_view text, float fontSize, engine::Color32 color,
                    engine::TextAlign align) {
    auto& label = object.AddComponent<engine::Text>();
    // The text is copied, so the caller's view need not outlive the call.
    label.text = std::string(text);
    label.FontSize = fontSize;
    label.Color = color;
    label.Align = align;
    return label;
}

engine::Image& Picture(engine::SceneObject& object, std::string_view spritePath, engine::Color32 color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SpritePath = std::string(spritePath);
    image.Color = color;
    return image;
}

engine::Image& Panel(engine::SceneObject& object, engine::Color32 color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.Color = color;
    image.CornerRadius = cornerRadius;
    return image;
}

} // namespace UiFactory
