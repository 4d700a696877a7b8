#include "game/battle/GateLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BoostsController.h"

#include <algorithm>

void GateLook::Start() {
    const auto* gate = Object().GetComponent<BoostsController>();
    const bool isBot = gate && gate->IsBot;
    const engine::Color32 solid = isBot ? engine::Color32{238, 231, 28, 255} : engine::Color32{231, 45, 45, 255};
    for (const auto& child : Object().Children()) {
        auto* mesh = child->GetComponent<engine::MeshRenderer>();
        if (!mesh) continue;
        if (child->Name == "Frame") {
            mesh->GetMaterial().Color = {solid.r, solid.g, solid.b, PaneAlpha};
        } else if (child->Name == "Border") {
            mesh->GetMaterial().Color = solid;
            // The bar's thin side (its smaller of x and y) thinned: the frame still reads, and
            // hides less of what lies behind the gate.
            engine::Vec3 scale = child->transform.LocalScale();
            float& thin = scale.x < scale.y ? scale.x : scale.y;
            thin = std::min(thin, BorderThickness);
            child->transform.SetLocalScale(scale);
        }
    }
}
