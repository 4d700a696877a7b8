/*
 * Compares each band's local height with the middle's current y scale every frame, so a band would
 * also come back if the middle grew again.
 */
#include "game/battle/FloorBands.h"

#include "engine/core/SceneObject.h"
#include "game/battle/TowerController.h"

void FloorBands::Update() {
    const auto* tower = Object().GetComponent<TowerController>();
    if (!tower || !tower->TowerMiddle) return;
    const float height = tower->TowerMiddle->transform.LocalScale().y;
    for (const auto& child : Object().Children()) {
        if (child->Name != "FloorBand") continue;
        // The 0.01 margin hides a band that is level with the middle's top.
        const bool standing = child->transform.LocalPosition().y < height - 0.01f;
        if (child->ActiveSelf() != standing) child->SetActive(standing);
    }
}
