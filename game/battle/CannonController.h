// CannonController: one cannon of either side. Shared by both: the reload timer and
// its bar, the fever gauge (every sixth shot is a big ball), the shot that copies the
// ball template at the muzzle and launches it, and the gate spawned when the reload
// after every third normal shot completes. The player's cannon is aimed by dragging
// and fires on release; the bot's (IsBot) aims and fires by itself.
//
// Sections: CannonController.cpp (creation, frame, reload, drag, shot),
// CannonControllerBot.cpp (the bot's aiming), CannonControllerBoosts.cpp (gates).
//
// Scene layout it expects: children "Smoke" (particle effect) and "Cannon" (the barrel,
// pitched about its own z) with the muzzle "ShotPoint" under it; a line renderer on the
// cannon object itself; the fever gauge's child "Fill" and the reload bar's child
// "Fill Area/Fill" (images).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <functional>

namespace engine {
class Image;
class LineRenderer;
class ParticleEffect;
class SceneObject;
class Slider;
} // namespace engine

struct Characteristics;

class CannonController : public engine::ComponentBase<CannonController> {
public:
    // The sides' colours (the reload bar, the balls' trails, the bot's preview and the
    // towers' look when their materials are missing) and the fever's.
    static constexpr engine::Color32 PlayerColor{231, 45, 45, 255};
    static constexpr engine::Color32 BotColor{238, 231, 28, 255};
    static constexpr engine::Color32 FeverColor{57, 111, 188, 255};

    float rotationSpeed = 1.0f;
    float BlastPower = 5.0f;
    engine::SceneObject* CannonBall = nullptr;
    engine::SceneObject* Cannon = nullptr;
    engine::SceneObject* ShotPoint = nullptr;
    engine::SceneObject* TowerPlayer = nullptr;
    engine::SceneObject* TowerBot = nullptr;
    engine::SceneObject* TowerAssociate = nullptr;
    engine::Slider* ReloadBar = nullptr;
    engine::SceneObject* ReloadBarPosition = nullptr;
    engine::SceneObject* FeverBar = nullptr;
    engine::SceneObject* FeverBarPosition = nullptr;
    engine::Image* FillImage = nullptr;
    bool IsBot = false;
    int32_t Power = 0;
    bool IsReload = true;
    bool CanDrawTrajectory = false;
    engine::LineRenderer* LineRenderer = nullptr;
    float Period = 0.0f;
    int32_t CountShotPlayer = 0;
    int32_t CountShotBot = 0;
    engine::ParticleEffect* Smoke = nullptr;
    bool IsBotRotating = false;

    void Create() override;
    void Update() override;

    void AddReloadBar();
    void AddFeverBar();
    void Reload();
    void ManageDrag();
    void ShootBall();
    bool IsFever() const;

    // The bot's aiming.
    void ManageShootBot();
    int GetFloorDifference() const;
    void RandomValue(int power, const std::function<void()>& onSuccess, const std::function<void()>& onFail);
    engine::Routine Rotate(engine::SceneObject& objectToRotate, engine::Vec3 angles, float duration,
                           std::function<void()> callback);

    // Boost gates of this cannon's side.
    void SpawnBoost();
    void RemoveExistingBoosts();

    // The side's combat record and shot counter.
    const Characteristics& Side() const;
    int32_t& ShotCounter() { return IsBot ? CountShotBot : CountShotPlayer; }
    int32_t ShotCounter() const { return IsBot ? CountShotBot : CountShotPlayer; }

private:
    // Moves a screen-space widget over the screen point of a world anchor.
    static void FollowAnchor(engine::SceneObject& widget, const engine::SceneObject& anchor);
};
