// CannonController, the bot's aiming: a barrel angle of 65 degrees corrected by 2 per
// floor of height difference, an accuracy roll against Power that adds 3 to 6 degrees
// of error when it fails, then two timed turns of 0.3 s (the cannon about the world
// vertical, then the barrel about the world z) and the shot.
#include "game/battle/CannonController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {
// One angle as the debug line shows it: at most two decimals, no trailing zeros.
std::string FormatAngle(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

// Appended piece by piece: g++ 12 at -O3 warns falsely on chains of string + string.
std::string FormatVector(const engine::Vec3& v) {
    std::string text("(");
    text.append(FormatAngle(v.x)).append(", ").append(FormatAngle(v.y)).append(", ").append(FormatAngle(v.z)).append(")");
    return text;
}

// Normalised linear interpolation, along the shorter way round.
engine::Quat Nlerp(const engine::Quat& from, engine::Quat to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(engine::Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                       from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

int FloorsOf(const engine::SceneObject& tower) {
    return static_cast<int>(tower.RequireChild("Tower_Middle").transform.LocalScale().y * 4.0f);
}
} // namespace

void CannonController::ManageShootBot() {
    if (!IsReload) {
        Reload();
        return;
    }
    if (IsBotRotating) return;

    const int floorDifference = GetFloorDifference();
    const int sign = engine::Random::Range(0, 2);
    const int magnitude = engine::Random::Range(3, 7);
    const int randomValue = sign == 1 ? magnitude : -magnitude;

    int angle = 0;
    RandomValue(
        Power, [&] { angle = 65 + 2 * floorDifference; },
        [&] { angle = 65 + 2 * floorDifference + randomValue; });
    const float axisZStart = static_cast<float>(angle);

    const float yaw = GetTransform().LocalEulerAngles().y;
    const engine::Vec3 rotationY = (yaw >= 8.7f && yaw <= 8.900001f) ? engine::Vec3(0.0f) : engine::Vec3(0.0f, 8.8f, 0.0f);
    const engine::Vec3 rotationZ(0.0f, 0.0f, Cannon->transform.LocalEulerAngles().z - axisZStart);

    engine::SceneObject* barrel = Cannon;
    StartRoutine(Rotate(Object(), rotationY, 0.3f, [this, barrel, rotationY, rotationZ] {
        StartRoutine(Rotate(*barrel, rotationZ, 0.3f, [this, rotationY, rotationZ] {
            std::string line("rotationY=");
            line.append(FormatVector(rotationY)).append(" ,rotationZ=").append(FormatVector(rotationZ));
            engine::Log::Debug(line);
            ShootBall();
        }));
    }));
}

int CannonController::GetFloorDifference() const { return FloorsOf(*TowerBot) - FloorsOf(*TowerPlayer); }

void CannonController::RandomValue(int power, const std::function<void()>& onSuccess,
                                   const std::function<void()>& onFail) {
    const int roll = engine::Random::Range(0, 100);
    if (roll <= power)
        onSuccess();
    else
        onFail();
}

engine::Routine CannonController::Rotate(engine::SceneObject& objectToRotate, engine::Vec3 angles, float duration,
                                         std::function<void()> callback) {
    // The turning object is the cannon or its barrel, so it lives as long as this
    // routine; the handle is kept anyway, as for anything held across frames.
    const engine::ObjectHandle target = objectToRotate.Handle();
    LineRenderer->Enabled = true;
    IsBotRotating = true;
    const engine::Quat startRotation = objectToRotate.transform.WorldRotation();
    const engine::Quat endRotation = glm::normalize(engine::Euler::ToQuat(angles) * startRotation);
    float t = 0.0f;
    while (t < duration) {
        engine::SceneObject* object = target.Get();
        if (!object) co_return;
        object->transform.SetWorldRotation(Nlerp(startRotation, endRotation, t / duration));
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
    engine::SceneObject* object = target.Get();
    if (!object) co_return;
    object->transform.SetWorldRotation(endRotation);
    IsBotRotating = false;
    callback();
}
