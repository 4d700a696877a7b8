// AutoPlayer: aiming by the preview's arc, gate timing, and the finger's moves.
#include "app/common/AutoPlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Arc.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/battle/BoostsController.h"
#include "game/battle/CannonController.h"
#include "game/battle/TowerController.h"
#include "game/state/DataState.h"
#include "engine/math/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace sinkshot {

namespace {

constexpr float AimTolerance = 0.02f; // degrees
// Sideways shifts of the aim point on the top (world units) tried to catch a gate;
// small enough that the ball still comes down inside the top's volume.
constexpr float Shifts[] = {0.0f, 0.12f, -0.12f, 0.24f, -0.24f, 0.32f, -0.32f};

struct Aim {
    float Yaw = 0.0f;
    float Barrel = 0.0f;
};

// What the aimer knows of the player's cannon: the barrel's pivot, the muzzle's offset
// in the barrel's frame, the launch speed.
struct Rig {
    engine::Vec3 Pivot{0.0f};
    engine::Vec3 Tip{0.0f};
    float BlastPower = 0.0f;
};

float Wrap180(float degrees) {
    const float w = engine::Euler::Wrap360(degrees);
    return w > 180.0f ? w - 360.0f : w;
}

CannonController* FindCannon(engine::Scene& scene, bool isBot) {
    for (engine::Component* c : scene.Components())
        if (auto* cannon = engine::ComponentCast<CannonController>(c); cannon && cannon->IsBot == isBot && !c->Object().IsRemoved())
            return cannon;
    return nullptr;
}

TowerController* FindTower(engine::Scene& scene, bool isBot) {
    for (engine::Component* c : scene.Components())
        if (auto* tower = engine::ComponentCast<TowerController>(c); tower && tower->IsBot == isBot) return tower;
    return nullptr;
}

// The muzzle and launch velocity for an aim: the drag turns the cannon's world yaw and
// the barrel's world z angle, so the barrel's world rotation is Euler (0, yaw, barrel).
void Pose(const Rig& rig, const Aim& aim, engine::Vec3& muzzle, engine::Vec3& velocity) {
    const engine::Quat r = engine::Euler::ToQuat({0.0f, aim.Yaw, aim.Barrel});
    muzzle = rig.Pivot + r * rig.Tip;
    velocity = r * engine::Vec3(0.0f, 1.0f, 0.0f) * rig.BlastPower;
}

// The preview's arc (vertical gravity only): its height after covering `distance`
// horizontally.
float ArcHeight(const engine::Vec3& p0, const engine::Vec3& v, float distance) {
    const engine::Vec3 g(0.0f, engine::Physics::Gravity().y, 0.0f);
    const float horizontal = std::sqrt(v.x * v.x + v.z * v.z);
    if (horizontal <= 1e-4f) return -1e9f;
    return engine::Arc::PointAt(p0, v, g, distance / horizontal).y;
}

float HorizontalDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

// The low arc through `target`: the yaw that points the muzzle at it, then the barrel
// angle (bisection: a flatter barrel comes down lower at a given distance).
Aim Solve(const Rig& rig, const engine::Vec3& target, Aim aim) {
    engine::Vec3 muzzle, velocity;
    for (int pass = 0; pass < 3; ++pass) {
        Pose(rig, aim, muzzle, velocity);
        aim.Yaw = glm::degrees(engine::Atan2(target.z - muzzle.z, -(target.x - muzzle.x)));
        auto miss = [&](float barrel) {
            Aim a{aim.Yaw, barrel};
            Pose(rig, a, muzzle, velocity);
            return ArcHeight(muzzle, velocity, HorizontalDistance(muzzle, target)) - target.y;
        };
        float steep = 46.0f, flat = 88.0f;
        if (miss(steep) < 0.0f) {
            aim.Barrel = steep; // out of reach: the longest throw
            continue;
        }
        if (miss(flat) > 0.0f) {
            aim.Barrel = flat;
            continue;
        }
        for (int i = 0; i < 40; ++i) {
            const float mid = 0.5f * (steep + flat);
            (miss(mid) > 0.0f ? steep : flat) = mid;
        }
        aim.Barrel = 0.5f * (steep + flat);
    }
    return aim;
}

bool WorthGoingThrough(const BoostsController& gate, const TowerController& ownTower) {
    if (gate.Mode == BoostMode::DUPLICATOR) return gate.Value >= 2;
    if (gate.Mode == BoostMode::ADDITIONAL) return gate.Tower == &ownTower.Object();
    return false;
}

// Where a gate will be after some seconds, following its own slide and turn-back rule.
// A plan asks about many moments of the same gate, so the slide is walked once, frame
// step by frame step, and every position kept: each answer is the position a walk from
// the start to that moment gives, bit for bit (the same sums in the same order).
class GateForecast {
public:
    GateForecast(const BoostsController& gate, float dt) : gate(gate), dt(dt) {
        const engine::Transform& t = gate.GetTransform();
        times.push_back(0.0f);
        positions.push_back(t.WorldPosition());
        if (gate.Orientation == SlideMode::NONE) return;
        rotation = t.WorldRotation();
        direction = gate.CurrentDirection();
    }

    engine::Vec3 Start() const { return positions.front(); }

    // The walk steps while the time summed so far is below `seconds`.
    engine::Vec3 At(float seconds) {
        if (gate.Orientation == SlideMode::NONE) return Start();
        while (times.back() < seconds) Step();
        const auto stop = std::lower_bound(times.begin(), times.end(), seconds);
        return positions[size_t(stop - times.begin())];
    }

private:
    void Step() {
        const float low = gate.IsBot ? -1.5f : -3.0f;
        const float high = gate.IsBot ? 0.0f : -1.0f;
        engine::Vec3 p = positions.back() + rotation * (direction * gate.Speed * dt);
        if (gate.Orientation == SlideMode::VERTICAL) {
            if (p.y <= 3.0f) direction = {1.0f, 0.0f, 0.0f};
            else if (p.y >= 5.5f) direction = {-1.0f, 0.0f, 0.0f};
        } else if (p.z <= low) {
            direction = {0.0f, -1.0f, 0.0f};
        } else if (p.z >= high) {
            direction = {0.0f, 1.0f, 0.0f};
        }
        times.push_back(times.back() + dt);
        positions.push_back(p);
    }

    const BoostsController& gate;
    float dt;
    engine::Quat rotation = engine::QuatIdentity;
    engine::Vec3 direction{0.0f};
    std::vector<float> times;              // times[k]: the time summed over k steps
    std::vector<engine::Vec3> positions;   // positions[k]: where the gate is after k steps
};

// Whether a ball fired `delay` seconds from now with this aim passes through the gate.
bool PassesGate(const Rig& rig, const Aim& aim, const BoostsController& gate, GateForecast& forecast, float delay) {
    const auto* box = gate.Object().GetComponent<engine::BoxCollider>();
    if (!box) return false;
    engine::Vec3 muzzle, velocity;
    Pose(rig, aim, muzzle, velocity);
    const engine::Aabb bounds = box->WorldBounds();
    const engine::Vec3 centre = box->WorldCenter();
    if (std::abs(velocity.x) < 1e-4f) return false;
    const float crossing = (centre.x - muzzle.x) / velocity.x;
    if (crossing <= 0.0f) return false;
    const float y = ArcHeight(muzzle, velocity, HorizontalDistance(muzzle, muzzle + velocity * crossing));
    const float z = muzzle.z + velocity.z * crossing;
    const engine::Vec3 later = forecast.At(delay + crossing);
    const engine::Vec3 shift = later - forecast.Start();
    const float margin = 0.1f;
    return y > bounds.Min.y + shift.y + margin && y < bounds.Max.y + shift.y - margin &&
           z > bounds.Min.z + shift.z + margin && z < bounds.Max.z + shift.z - margin;
}

// The aims tried to catch a gate: the straight one at the top's centre, then the same
// arc shifted sideways across the lane.
std::vector<Aim> AimsAcross(const Rig& rig, const engine::Vec3& centre, const Aim& straight) {
    std::vector<Aim> aims;
    const float yaw = glm::radians(straight.Yaw);
    const engine::Vec3 across(engine::Sin(yaw), 0.0f, engine::Cos(yaw));
    for (float shift : Shifts) aims.push_back(shift == 0.0f ? straight : Solve(rig, centre + across * shift, straight));
    return aims;
}

// The aim to fire with and how long to hold it: Delay seconds from now, or none planned.
struct GatePlan {
    Aim Desired;
    float Delay = 0.0f;
    bool Planned = false;
};

// The first of the aims whose ball, fired `delay` seconds from now, passes through the
// gate; released next frame, the ball leaves a frame after that.
const Aim* FirstAimThrough(const Rig& rig, const std::vector<Aim>& aims, const BoostsController& gate,
                           GateForecast& forecast, float delay, float dt) {
    for (const Aim& aim : aims)
        if (PassesGate(rig, aim, gate, forecast, delay + 2.0f * dt)) return &aim;
    return nullptr;
}

// The earliest moment, no later than the plan's, at which a ball could pass through
// this gate; found, it becomes the plan.
void PlanThroughGate(const Rig& rig, const std::vector<Aim>& aims, const BoostsController& gate, float dt,
                     GatePlan& plan) {
    GateForecast forecast(gate, dt);
    for (float delay = 0.0f; delay <= plan.Delay; delay += 2.0f * dt) {
        if (const Aim* aim = FirstAimThrough(rig, aims, gate, forecast, delay, dt)) {
            plan.Desired = *aim;
            plan.Delay = delay;
            plan.Planned = true;
            return;
        }
    }
}

// The earliest moment within `wait` at which a ball, aimed at the top or a little to its
// side, would pass through a gate worth it; none: fire straight away.
GatePlan PlanGates(engine::Scene& scene, const Rig& rig, const engine::Vec3& centre, const Aim& straight,
                   const TowerController& own, float wait, float dt) {
    const std::vector<Aim> aims = AimsAcross(rig, centre, straight);
    GatePlan plan{straight, wait, false};
    for (const char* tag : {"BoostPlayer", "BoostBot"}) {
        for (engine::SceneObject* gateObject : scene.FindObjectsWithTag(tag)) {
            const auto* gate = gateObject->GetComponent<BoostsController>();
            if (gate && WorthGoingThrough(*gate, own)) PlanThroughGate(rig, aims, *gate, dt, plan);
        }
    }
    return plan;
}

Rig RigOf(const CannonController& cannon) {
    Rig rig;
    rig.Pivot = cannon.Cannon->transform.WorldPosition();
    rig.Tip = cannon.Cannon->transform.LocalScale() * cannon.ShotPoint->transform.LocalPosition();
    rig.BlastPower = cannon.BlastPower;
    return rig;
}

// How far the cannon still has to turn, and whether the moment to fire has come.
struct Turn {
    float Yaw = 0.0f;
    float Barrel = 0.0f;
    bool Ready = true;
};

// The turn from the cannon's aim to the shot planned at the bot's top; none while the
// field lacks a part the aim needs.
std::optional<Turn> PlanTurn(engine::Scene& scene, const CannonController& cannon, float heldFor, float dt) {
    TowerController* target = FindTower(scene, true);
    TowerController* own = FindTower(scene, false);
    if (!target || !target->TowerTop || !cannon.Cannon || !cannon.ShotPoint) return std::nullopt;
    const auto* top = target->TowerTop->GetComponent<engine::BoxCollider>();
    if (!top) return std::nullopt;

    const Rig rig = RigOf(cannon);
    const Aim current{cannon.GetTransform().WorldEulerAngles().y, cannon.Cannon->transform.WorldEulerAngles().z};
    const engine::Vec3 centre = top->WorldCenter();
    const Aim straight = Solve(rig, centre, current);

    Aim desired = straight;
    bool ready = true;
    if (own) {
        const GatePlan plan = PlanGates(scene, rig, centre, straight, *own, AutoPlayer::MaxGateWait - heldFor, dt);
        desired = plan.Desired;
        ready = !plan.Planned || plan.Delay <= 2.0f * dt;
    }
    return Turn{Wrap180(desired.Yaw - current.Yaw), Wrap180(desired.Barrel - current.Barrel), ready};
}

float FrameStep() { return engine::Time::DeltaTime() > 0.0f ? engine::Time::DeltaTime() : 1.0f / 60.0f; }

} // namespace

void AutoPlayer::Release() {
    engine::Input::QueueTouchUp(0, finger);
    step = Step::Idle;
}

// The player's cannon, kept by handle across frames and looked up again once gone.
CannonController* AutoPlayer::PlayerCannon(engine::Scene& scene) {
    engine::SceneObject* object = cannonObject.Get();
    CannonController* cannon = object ? object->GetComponent<CannonController>() : nullptr;
    if (cannon) return cannon;
    cannon = FindCannon(scene, false);
    if (cannon) cannonObject = cannon->Object().Handle();
    return cannon;
}

void AutoPlayer::Press() {
    finger = {540.0f, 700.0f};
    heldFor = 0.0f;
    if (aimError > 0.0f) offset = {errors.Range(-aimError, aimError), errors.Range(-aimError, aimError)};
    engine::Input::QueueTouchDown(0, finger);
    step = Step::Pressed;
}

// Releases once aimed and ready, or drags the finger by the turn left, in pixels through
// the cannon's rotation speed.
void AutoPlayer::Steer(float turnYaw, float turnBarrel, bool ready, float rotationSpeed) {
    const float dt = FrameStep();
    if (step == Step::Aiming && ready && std::abs(turnYaw) < AimTolerance && std::abs(turnBarrel) < AimTolerance) {
        Release();
        return;
    }
    if (rotationSpeed == 0.0f) {
        // A cannon that does not turn fires as it stands.
        if (step == Step::Aiming && ready) Release();
        step = step == Step::Idle ? Step::Idle : Step::Aiming;
        heldFor += dt;
        return;
    }
    finger += engine::Vec2(turnYaw / rotationSpeed, turnBarrel / rotationSpeed);
    engine::Input::QueueTouchMove(0, finger);
    step = Step::Aiming;
    heldFor += dt;
}

void AutoPlayer::BeforeFrame() {
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return;
    CannonController* cannon = PlayerCannon(*scene);
    if (!cannon) return;
    if (!DataState::IsPlaying() || !cannon->IsReload) {
        if (step != Step::Idle) Release();
        return;
    }
    if (step == Step::Idle) {
        Press();
        return;
    }
    if (const std::optional<Turn> turn = PlanTurn(*scene, *cannon, heldFor, FrameStep())) {
        const float speed = cannon->rotationSpeed;
        Steer(turn->Yaw + offset.x * speed, turn->Barrel + offset.y * speed, turn->Ready, speed);
    }
}

} // namespace sinkshot
