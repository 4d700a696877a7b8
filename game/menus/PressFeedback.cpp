/*
 * Works out the widget's look each frame from the values captured in Start, not from the previous
 * frame, so scaling never builds up. Parts the object lacks are skipped.
 */
#include "game/menus/PressFeedback.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/math/PortableMath.h"

#include <cmath>

void PressFeedback::Start() {
    engine::SceneObject& self = Object();
    button = self.GetComponent<engine::Button>();
    rect = self.GetComponent<engine::RectTransform>();
    image = self.GetComponent<engine::Image>();
    caption = self.GetComponent<engine::Text>();
    // The object's own text wins; otherwise a child named "Text" serves as the caption.
    if (!caption)
        if (engine::SceneObject* text = self.Find("Text")) caption = text->GetComponent<engine::Text>();
    if (rect) {
        size = rect->SizeDelta();
        position = rect->AnchoredPosition();
    }
    if (image) color = image->Color;
    if (caption) fontSize = caption->FontSize;
}

void PressFeedback::Update() {
    pressed = button ? button->IsHeld() : engine::Input::GetMouseButton(0);
    // A press takes precedence over breathing, which swings the scale between 0.965 and 1.035, one
    // cycle in about 1.57 s.
    float scale = 1.0f;
    if (pressed)
        scale = PressedScale;
    else if (Breathe && !engine::DevicePreferences::ReducedMotion())
        scale = 1.0f + 0.035f * engine::Sin(static_cast<float>(engine::Time::GameTime()) * 4.0f);
    // Written every frame, so a size or anchored position set elsewhere after Start is overwritten
    // here.
    if (rect) {
        rect->SetSizeDelta(size * scale);
        rect->SetAnchoredPosition(position - engine::Vec2(0.0f, pressed ? PressedDrop : 0.0f));
    }
    if (caption) caption->FontSize = fontSize * scale;
    // Darkens each colour channel to 80%, so 255 becomes 204, and keeps alpha.
    if (image)
        image->Color = pressed ? engine::Color32{static_cast<uint8_t>(color.r * 0.8f), static_cast<uint8_t>(color.g * 0.8f),
                                                 static_cast<uint8_t>(color.b * 0.8f), color.a}
                               : color;
}
