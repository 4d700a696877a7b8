// TowerFeedback: what a player feels of a tower being hit, for either tower: the cap
// and the tower flash white and a white puff bursts when a ball lands on it, the camera shakes by the ball's weight (more
// when one's own tower is hit), and a fallen floor throws chunks of the tower's colour.
// It watches the tower (its floating score's trigger and its middle's height) and never
// changes it; the chunks draw from the effects' own generator.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class MeshRenderer;
}
class TowerController;

class TowerFeedback : public engine::ComponentBase<TowerFeedback> {
public:
    static constexpr float FlashSeconds = 0.25f;
    static constexpr int ChunksPerFloor = 10;
    float WaterLevel = -3.5f;

    void Update() override;

private:
    bool Ready();
    void Hit(float weight);
    void FloorFell();

    TowerController* tower = nullptr;
    engine::MeshRenderer* cap = nullptr;
    engine::MeshRenderer* block = nullptr;
    engine::Color32 capColor{255, 255, 255, 255};
    engine::Color32 blockColor{255, 255, 255, 255};
    int hits = 0;
    float lastScale = 0.0f;
    float lastWeight = 0.0f;
    float flash = 0.0f;
};
