// BattleTemplates: the objects the battle copies at run time, registered by path: the
// cannonball ("Prefabs/CannonBall", copied by every shot) and the boost gate
// ("Prefabs/Boost", set up and copied by each spawn).
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "game/battle/BoostsController.h"
#include "game/battle/CannonController.h"
#include "game/battle/DestroyObject.h"
#include "game/battle/GateLook.h"

#include <memory>

namespace {

std::unique_ptr<engine::SceneObject> BuildCannonBall() {
    const BattleLayout layout;
    auto ball = std::make_unique<engine::SceneObject>("CannonBall");
    ball->SetTag("CannonBall");
    ball->Layer = BattleLayout::BallsLayer;
    ball->transform.SetLocalScale(engine::Vec3(layout.BallScale));
    auto& mesh = ball->AddComponent<engine::MeshRenderer>();
    mesh.Mesh = engine::PrimitiveMesh::Sphere;
    mesh.SetMaterial(engine::Resources::LoadMaterialOr("Materials/Canon", CannonController::PlayerColor));
    ball->AddComponent<engine::RigidBody>();
    ball->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    auto& trail = ball->AddComponent<engine::TrailRenderer>();
    trail.Time = 0.3f;
    trail.Width = layout.BallScale * 0.8f;
    ball->AddComponent<DestroyObject>().duration = layout.BallLifetime;
    return ball;
}

// The gate's own axes under its spawn rotation: x is world y (height), y is world -z
// (across the lane), z is world -x (through the gate).
std::unique_ptr<engine::SceneObject> BuildBoost() {
    auto gate = std::make_unique<engine::SceneObject>("Boost");
    gate->Layer = BattleLayout::GatesLayer;
    gate->AddComponent<BoostsController>();
    auto& volume = gate->AddComponent<engine::BoxCollider>();
    volume.IsTrigger = true;
    volume.SetSize({1.3f, 1.3f, 0.3f});

    engine::SceneObject& frame = gate->AddChild("Frame");
    frame.transform.SetLocalScale({1.3f, 1.3f, 0.06f});
    auto& mesh = frame.AddComponent<engine::MeshRenderer>();
    mesh.Mesh = engine::PrimitiveMesh::Box;
    mesh.SetMaterial(engine::Resources::LoadMaterialOr("Materials/Gate", {0, 224, 255, 140}));
    // A solid frame around the pane, in the side's colour (GateLook), so a gate reads as
    // a gate and as the player's or the bot's. Own x is height, own y is across the lane.
    const float edge = 0.1f;
    for (float side : {-0.5f, 0.5f}) {
        for (bool acrossTheLane : {false, true}) {
            engine::SceneObject& border = gate->AddChild("Border");
            border.transform.SetLocalPosition(acrossTheLane ? engine::Vec3{side * 1.3f, 0.0f, 0.0f}
                                                           : engine::Vec3{0.0f, side * 1.3f, 0.0f});
            border.transform.SetLocalScale(acrossTheLane ? engine::Vec3{edge, 1.3f + edge, 0.12f}
                                                        : engine::Vec3{1.3f + edge, edge, 0.12f});
            auto& borderMesh = border.AddComponent<engine::MeshRenderer>();
            borderMesh.Mesh = engine::PrimitiveMesh::Box;
        }
    }
    gate->AddComponent<GateLook>();

    engine::SceneObject& label = gate->AddChild("Text");
    // In the middle of the pane, a little toward the camera: the label never leaves its
    // gate, so it cannot slide up under the HUD or into the other labels.
    label.transform.SetLocalPosition({0.0f, 0.0f, -0.2f});
    auto& text = label.AddComponent<engine::WorldText>();
    text.Size = 0.5f;
    text.Color = {255, 255, 255, 255};
    return gate;
}

} // namespace

void RegisterBattleTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/CannonBall", BuildCannonBall);
    engine::Resources::RegisterTemplate("Prefabs/Boost", BuildBoost);
}
