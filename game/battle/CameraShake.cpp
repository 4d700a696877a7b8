/*
 * Shakes an object by adding a random offset to its resting position, anew each frame. Kick raises
 * the strength and restarts the countdown, and Update shrinks the offset as the time runs out.
 * Start must record the resting position before Update runs, because Update writes it back even
 * when no shake is on.
 */
#include "game/battle/CameraShake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DevicePreferences.h"
#include "game/battle/EffectsRandom.h"

#include <algorithm>

CameraShake::~CameraShake() {
    // A newer instance may have taken the pointer already; the older one's destruction must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void CameraShake::Create() { Instance = this; }

void CameraShake::Start() { rest = GetTransform().LocalPosition(); }

void CameraShake::Kick(float kick) {
    if (engine::DevicePreferences::ReducedMotion() || kick <= 0.0f) return;
    strength = std::min(MaxStrength, std::max(strength, 0.0f) + kick);
    left = Duration;
}

void CameraShake::Update() {
    if (left <= 0.0f) {
        GetTransform().SetLocalPosition(rest);
        return;
    }
    left -= engine::Time::DeltaTime();
    const float fade = std::max(0.0f, left / Duration);
    engine::RandomStream& random = EffectsRandom::Stream();
    // The square makes the shake die away quickly: at full strength 0.18 with half the time left,
    // the offset is at most 0.045 on each axis.
    const float amount = strength * fade * fade;
    const engine::Vec3 jolt(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    GetTransform().SetLocalPosition(rest + jolt * amount);
    if (left <= 0.0f) {
        // Kick adds to the strength still held, so without this reset a later kick would build on
        // a finished shake.
        strength = 0.0f;
        GetTransform().SetLocalPosition(rest);
    }
}
