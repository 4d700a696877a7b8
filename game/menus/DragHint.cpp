/*
 * Derives the hand's place and opacity from the game clock alone, keeping no state between frames.
 */
#include "game/menus/DragHint.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void DragHint::Update() {
    if (!Hand) return;
    const float t = std::fmod(static_cast<float>(engine::Time::GameTime()), Period) / Period;
    // Press (0 to 0.15), drag (to 0.75), lift and wait.
    const float drag = std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: at t 0.3, drag is 0.25 and eased is about 0.156.
    const float eased = drag * drag * (3.0f - 2.0f * drag);
    Hand->SetAnchoredPosition(From + (To - From) * eased);
    if (HandImage) {
        // Fades in over the first 0.2 s, out from 1.6 s to 1.8 s, then stays hidden until the next
        // cycle.
        const float alpha = t < 0.1f ? t / 0.1f : (t < 0.8f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.8f) / 0.1f));
        HandImage->Color.a = static_cast<uint8_t>(255.0f * alpha);
    }
}
