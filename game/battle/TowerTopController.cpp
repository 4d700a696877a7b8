// TowerTopController: forwards entering colliders to the tower.
#include "game/battle/TowerTopController.h"

#include "engine/core/SceneObject.h"
#include "game/battle/TowerController.h"

void TowerTopController::TriggerEnter(engine::Collider& other) {
    if (auto* tower = Object().GetComponentInParent<TowerController>()) tower->BallTriggerEnter(other);
}
