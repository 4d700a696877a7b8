// BoostsController: label, slide between bounds, and the effect on a leaving ball.
#include "game/battle/BoostsController.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/WorldText.h"
#include "game/battle/TowerController.h"
#include "game/services/sound/SoundService.h"
#include "game/state/DataState.h"

#include <string>

namespace {
// Directions in the gate's own axes, not the world's: Update turns them by the gate's rotation
// before moving it. Under another spawn rotation the same constants would slide the gate
// elsewhere, while the bounds in Update are fixed world coordinates.
const engine::Vec3 OwnUp{0.0f, 1.0f, 0.0f};
const engine::Vec3 OwnDown{0.0f, -1.0f, 0.0f};
const engine::Vec3 OwnLeft{-1.0f, 0.0f, 0.0f};
const engine::Vec3 OwnRight{1.0f, 0.0f, 0.0f};
} // namespace

void BoostsController::Create() {
    // The label is built once here from Mode and Value, so both must be set before Create runs.
    // Changing them later alters what the gate does but not what it shows.
    Text = &Object().RequireChild("Text").RequireComponent<engine::WorldText>("WorldText");
    // Appended rather than concatenated: g++ 12 at -O3 warns falsely on "x" + string.
    std::string label;
    switch (Mode) {
    case BoostMode::SPECIAL: label = "Bigger"; break;
    case BoostMode::ADDITIONAL: label.append("-").append(std::to_string(Value)); break;
    case BoostMode::DUPLICATOR: label.append("x").append(std::to_string(Value)); break;
    }
    Text->Text = label;
    // A vertical gate starts downwards and a horizontal one towards lower z. With NONE the
    // direction stays zero, and Update returns before using it.
    if (Orientation == SlideMode::VERTICAL) Direction = OwnLeft;
    else if (Orientation == SlideMode::HORIZONTAL) Direction = OwnUp;
}

void BoostsController::Update() {
    if (Orientation == SlideMode::NONE) return;
    engine::Transform& t = GetTransform();
    const engine::Vec3 step = Direction * Speed * engine::Time::DeltaTime();
    t.SetWorldPosition(t.WorldPosition() + t.WorldRotation() * step);

    // The bound is tested after the move, so a gate may pass it by one frame's travel.
    const engine::Vec3 p = t.WorldPosition();
    if (Orientation == SlideMode::VERTICAL) {
        // The direction is assigned outright, not negated. A gate that is still past its bound on
        // the next frame, or was spawned beyond it, keeps heading back instead of flipping on the
        // spot.
        if (p.y <= 3.0f) Direction = OwnRight;
        else if (p.y >= 5.5f) Direction = OwnLeft;
        return;
    }
    // The two sides slide over different stretches of z: the bot's gates from -1.5 to 0, the
    // player's from -3 to -1.
    const float low = IsBot ? -1.5f : -3.0f;
    const float high = IsBot ? 0.0f : -1.0f;
    if (p.z <= low) Direction = OwnDown;
    else if (p.z >= high) Direction = OwnUp;
}

void BoostsController::TriggerLeave(engine::Collider& other) {
    engine::SceneObject& ball = other.Object();
    if (ball.Tag() != "CannonBall") return;
    // A gate that has acted is gone at the end of the frame; until then it acts on no
    // other ball.
    if (Object().IsRemoved()) return;
    Quorvale::Sound::SoundService::Vibrate();

    engine::Scene& scene = *Object().OwnerScene();
    switch (Mode) {
    case BoostMode::ADDITIONAL: {
        auto& tower = *Tower->GetComponent<TowerController>();
        // The weight of one ball comes from the gate's own side. With Value 3 and WeightBall 1.5
        // the tower loses 4.5; nothing here stops the sum at zero. The height is recalculated
        // once, after the whole amount is off.
        const float weight = (IsBot ? *DataState::BotPlayer : *DataState::Player).WeightBall;
        for (int32_t i = 0; i < Value; ++i) tower.WeightBalls -= weight;
        tower.CalculateHeightTower(true);
        break;
    }
    case BoostMode::DUPLICATOR: {
        // The leaving ball's state is read once, so that all copies start from the same place and
        // velocity. A ball without a rigid body gives its copies zero velocity.
        const engine::Vec3 position = ball.transform.WorldPosition();
        const engine::Quat rotation = ball.transform.WorldRotation();
        const auto* body = ball.GetComponent<engine::RigidBody>();
        const engine::Vec3 velocity = body ? body->Velocity : engine::Vec3(0.0f);
        // Counting from 1 makes the original ball part of the total: Value 3 spawns two copies,
        // and Value 1 or less spawns none.
        for (int32_t i = 1; i < Value; ++i) {
            engine::SceneObject& copy = scene.Spawn(ball, position, rotation);
            if (auto* copyBody = copy.GetComponent<engine::RigidBody>()) copyBody->Velocity = velocity;
            const float a = engine::Random::Range(-0.5f, 0.5f);
            const float b = engine::Random::Range(-0.5f, 0.5f);
            // The copies are spread by up to half a unit in height and along z, so they don't all
            // sit inside one another. Their x is left as it was.
            copy.transform.SetWorldPosition(copy.transform.WorldPosition() + engine::Vec3(0.0f, b, a));
        }
        break;
    }
    case BoostMode::SPECIAL: break;
    }
    // Reached in every mode, so a single ball uses the gate up even when it produced no copies.
    scene.Remove(Object());
}
