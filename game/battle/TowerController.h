// TowerController: one tower of the battle. Counts the balls that enter its top, turns
// the accumulated weight into destroyed floors against its owner's resistance, lowers
// the top and shortens the middle one step per floor, and ends the battle when every
// floor is down during play.
//
// Scene layout it expects: direct children "Tower_Middle" (its local y scale is the
// height), "Tower_Top_Custom" (with a child "Smoke") and "FloatingTextScore" (a world
// text with an animator); `PerfectText` and `ConfettiVictory` are set by the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "game/battle/TowerDimensions.h"

#include <cstdint>

namespace engine {
class Collider;
class ParticleEffect;
class SceneObject;
class Text;
} // namespace engine

class TowerController : public engine::ComponentBase<TowerController> {
public:
    bool IsBot = false;
    engine::SceneObject* ConfettiVictory = nullptr;
    float ScaleY = TowerDimensions::MiddleHeight;
    float HeightStep = TowerDimensions::FloorHeight;
    int32_t FloorsCount = TowerDimensions::FloorCount;
    float WeightBalls = 0.0f;
    engine::Text* PerfectText = nullptr;
    engine::SceneObject* TowerMiddle = nullptr;
    engine::SceneObject* TowerTop = nullptr;
    engine::Vec3 TowerTopStartPosition{0.0f};
    engine::Vec3 TowerMiddleScale{1.0f};
    engine::ParticleEffect* SmokeTower = nullptr;
    engine::SceneObject* FloatingTextScore = nullptr;

    void Start() override;

    void BallTriggerEnter(engine::Collider& other);
    // Places the tower for its current weight; `isAdd` (a gate took weight off) does not
    // change the placement.
    void CalculateHeightTower(bool isAdd);
    void AddWeightBall(float weight);
    engine::Routine DisplayEndLevel();

private:
    // Where the victory or defeat screen takes over once the report is sent.
    void OpenEndScreen(bool won);
};
