/*
 * Start gathers the bands as handles, and Update compares each one's local height with the
 * middle's vertical scale.
 */
#include "game/battle/FloorBands.h"

#include "engine/core/SceneObject.h"
#include "game/battle/TowerController.h"

void FloorBands::Start() {
    bands.clear();
    for (const auto& child : Object().Children())
        if (child->Name == "FloorBand") bands.push_back(child->Handle());
}

void FloorBands::Update() {
    const auto* tower = Object().GetComponent<TowerController>();
    if (!tower || !tower->TowerMiddle) return;
    const float height = tower->TowerMiddle->transform.LocalScale().y;
    for (const engine::ObjectHandle& band : bands) {
        engine::SceneObject* child = band.Get();
        if (!child) continue;
        // The margin hides a band level with the middle's top: at height 3, a band at 3 is already
        // off.
        const bool standing = child->transform.LocalPosition().y < height - 0.01f;
        if (child->ActiveSelf() != standing) child->SetActive(standing);
    }
}
