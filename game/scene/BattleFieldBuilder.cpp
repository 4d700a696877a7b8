// BattleFieldBuilder: the battle field of the main scene: water, plinths, the two
// towers with their tops, the two cannons with their bars on the battle screen, the
// praise label, the camera and the light. The numbers come from BattleLayout.
//
// Sections: materials and meshes; towers; cannons and their bars; the field.
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/AnimatedTexture.h"
#include "game/battle/CannonController.h"
#include "game/battle/DrawProjection.h"
#include "game/battle/TowerController.h"
#include "game/battle/TowerTopController.h"
#include "game/scene/UiFactory.h"

#include <cmath>

namespace {

// ---- materials and meshes ---------------------------------------------------------


engine::MeshRenderer& Mesh(engine::SceneObject& object, engine::PrimitiveMesh mesh, const char* material,
                           engine::Color32 fallback) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.SetMaterial(engine::Resources::LoadMaterialOr(material, fallback));
    return renderer;
}

// A solid box filling its object's unit cube.
void SolidBox(engine::SceneObject& object, int layer) {
    object.Layer = layer;
    object.AddComponent<engine::BoxCollider>();
}

// ---- towers -----------------------------------------------------------------------

struct TowerParts {
    engine::SceneObject* Root = nullptr;
    engine::SceneObject* Top = nullptr;
    TowerController* Controller = nullptr;
};

TowerParts BuildTower(engine::Scene& scene, const BattleLayout& layout, bool isBot) {
    const engine::Vec3 base = isBot ? layout.BotTowerBase() : layout.PlayerTowerBase();
    const int layer = isBot ? BattleLayout::BotTowerLayer : BattleLayout::PlayerTowerLayer;
    const char* material = isBot ? "Materials/TowerBot" : "Materials/TowerPlayer";
    const engine::Color32 fallback = isBot ? engine::Color32{238, 231, 28, 255} : engine::Color32{231, 45, 45, 255};

    TowerParts parts;
    engine::SceneObject& root = scene.CreateObject(isBot ? "TowerBot" : "TowerPlayer");
    root.Layer = layer;
    root.transform.LocalPosition = base;
    parts.Root = &root;

    // The plinth stands in the water; the tower's own layer keeps it out of its own
    // cannon's preview.
    engine::SceneObject& plinth = root.AddChild("Plinth");
    const float plinthHeight = base.y - layout.WaterLevel + 1.0f;
    plinth.transform.LocalPosition = {0.0f, -plinthHeight * 0.5f, 0.0f};
    plinth.transform.LocalScale = {layout.CapSize.x + 0.5f, plinthHeight, layout.CapSize.z + 0.4f};
    Mesh(plinth, engine::PrimitiveMesh::Box, "Materials/Plinth", {150, 140, 130, 255});
    SolidBox(plinth, layer);

    // The middle's height is its local y scale (2 = 8 floors of 0.25); the block under it
    // is offset so that the middle shrinks from the top down.
    engine::SceneObject& middle = root.AddChild("Tower_Middle");
    middle.Layer = layer;
    middle.transform.LocalScale = {layout.MiddleSize.x, 2.0f, layout.MiddleSize.y};
    engine::SceneObject& block = middle.AddChild("Block");
    block.transform.LocalPosition = {0.0f, 0.5f, 0.0f};
    Mesh(block, engine::PrimitiveMesh::Box, material, fallback);
    SolidBox(block, layer);

    engine::SceneObject& top = root.AddChild("Tower_Top_Custom");
    top.Layer = layer;
    top.transform.LocalPosition = {0.0f, 2.0f, 0.0f};
    auto& trigger = top.AddComponent<engine::BoxCollider>();
    trigger.IsTrigger = true;
    trigger.Size = layout.TopTriggerSize;
    trigger.Center = {0.0f, layout.CapSize.y + layout.TopTriggerSize.y * 0.5f, 0.0f};
    top.AddComponent<TowerTopController>();
    parts.Top = &top;

    engine::SceneObject& cap = top.AddChild("Cap");
    cap.transform.LocalPosition = {0.0f, layout.CapSize.y * 0.5f, 0.0f};
    cap.transform.LocalScale = layout.CapSize;
    Mesh(cap, engine::PrimitiveMesh::Box, material, fallback);
    SolidBox(cap, layer);

    engine::SceneObject& smoke = top.AddChild("Smoke");
    smoke.transform.LocalPosition = {0.0f, layout.CapSize.y, 0.0f};
    smoke.AddComponent<engine::ParticleEffect>().Preset = engine::ParticlePreset::Smoke;

    engine::SceneObject& floating = root.AddChild("FloatingTextScore");
    floating.transform.LocalPosition = {0.0f, 2.0f + layout.CapSize.y + 1.0f, 0.0f};
    auto& floatingText = floating.AddComponent<engine::WorldText>();
    floatingText.Size = 0.55f;
    floating.AddComponent<engine::Animator>();

    engine::SceneObject& confetti = root.AddChild("ConfettiVictory");
    confetti.transform.LocalPosition = {0.0f, 5.5f, 0.0f};
    auto& particles = confetti.AddComponent<engine::ParticleEffect>();
    particles.Preset = engine::ParticlePreset::Confetti;
    particles.Loop = true;
    particles.PlayOnStart = true;
    confetti.SetActive(false);

    auto& controller = root.AddComponent<TowerController>();
    controller.IsBot = isBot;
    controller.ConfettiVictory = &confetti;
    parts.Controller = &controller;
    return parts;
}

// ---- cannons and their bars -------------------------------------------------------

struct Bars {
    engine::Slider* Reload = nullptr;
    engine::SceneObject* Fever = nullptr;
};

Bars BuildBars(engine::SceneObject& screen, bool isBot) {
    engine::SceneObject& group = UiFactory::Stretch(screen, isBot ? "BotBars" : "PlayerBars");
    const engine::Color32 back{30, 30, 40, 200};

    engine::SceneObject& reload = UiFactory::Rect(group, "ReloadBar", {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 22.0f});
    auto& slider = reload.AddComponent<engine::Slider>();
    UiFactory::Panel(UiFactory::Stretch(reload, "Background"), back, 11.0f);
    engine::SceneObject& area = UiFactory::Stretch(reload, "Fill Area", 3.0f);
    UiFactory::Panel(UiFactory::Stretch(area, "Fill"), {255, 255, 255, 255}, 8.0f);

    engine::SceneObject& fever = UiFactory::Rect(group, "FeverBar", {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 16.0f});
    UiFactory::Panel(UiFactory::Stretch(fever, "Background"), back, 8.0f);
    auto& fill = UiFactory::Panel(UiFactory::Stretch(fever, "Fill", 2.0f), CannonController::FeverColor, 6.0f);
    fill.Type = engine::ImageType::Filled;
    fill.Fill = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    return {&slider, &fever};
}

CannonController& BuildCannon(engine::SceneObject& top, const BattleLayout& layout, const MainScreens& screens,
                              bool isBot) {
    // The bot's cannon starts at local yaw 0 under a mount turned half a turn, so its
    // first aiming turns it to 8.8 like the player's, which starts there.
    engine::SceneObject* holder = &top;
    if (isBot) {
        holder = &top.AddChild("CannonMount");
        holder->transform.LocalRotation = engine::Euler::ToQuat({0.0f, 180.0f, 0.0f});
    }
    engine::SceneObject& cannon = holder->AddChild(isBot ? "CannonBot" : "CannonPlayer");
    cannon.transform.LocalPosition = {0.0f, layout.CapSize.y, 0.0f};
    if (!isBot) cannon.transform.SetLocalEulerAngles({0.0f, layout.StartYaw, 0.0f});

    engine::SceneObject& carriage = cannon.AddChild("Carriage");
    carriage.transform.LocalPosition = {0.0f, 0.3f, 0.0f};
    carriage.transform.LocalScale = {0.55f, 0.6f, 0.5f};
    Mesh(carriage, engine::PrimitiveMesh::Box, "Materials/CannonBarrel", {60, 60, 70, 255});

    // The cannon stands on the cap, so the pivot is that much lower in its own frame.
    const float pivot = layout.PivotHeight - layout.CapSize.y;
    engine::SceneObject& barrel = cannon.AddChild("Cannon");
    barrel.transform.LocalPosition = {0.0f, pivot, 0.0f};
    barrel.transform.SetLocalEulerAngles({0.0f, 0.0f, layout.StartBarrel});
    barrel.transform.LocalScale = {0.3f, layout.BarrelLength * 2.0f, 0.3f};
    Mesh(barrel, engine::PrimitiveMesh::Cylinder, "Materials/CannonBarrel", {60, 60, 70, 255});
    // Under the barrel's scale, local y 0.5 is the tip: BarrelLength from the pivot.
    engine::SceneObject& muzzle = barrel.AddChild("ShotPoint");
    muzzle.transform.LocalPosition = {0.0f, 0.5f, 0.0f};

    engine::SceneObject& smoke = cannon.AddChild("Smoke");
    smoke.transform.LocalPosition = {-layout.BarrelLength, pivot + 0.2f, 0.0f};
    smoke.AddComponent<engine::ParticleEffect>().Preset = engine::ParticlePreset::MuzzleSmoke;

    const engine::Vec3 anchor = isBot ? layout.BotBarsAnchor : layout.PlayerBarsAnchor;
    engine::SceneObject& reloadAnchor = top.AddChild("ReloadBarPosition");
    reloadAnchor.transform.LocalPosition = anchor;
    engine::SceneObject& feverAnchor = top.AddChild("FeverBarPosition");
    feverAnchor.transform.LocalPosition = anchor - engine::Vec3(0.0f, isBot ? 0.22f : 0.1f, 0.0f);

    auto& line = cannon.AddComponent<engine::LineRenderer>();
    line.Width = 0.1f;

    const Bars bars = BuildBars(*screens.InGameMenu, isBot);
    auto& controller = cannon.AddComponent<CannonController>();
    controller.rotationSpeed = layout.RotationSpeed;
    controller.BlastPower = layout.BlastPower;
    controller.CannonBall = engine::Resources::LoadTemplate("Prefabs/CannonBall");
    controller.Cannon = &barrel;
    controller.ShotPoint = &muzzle;
    controller.ReloadBar = bars.Reload;
    controller.ReloadBarPosition = &reloadAnchor;
    controller.FeverBar = bars.Fever;
    controller.FeverBarPosition = &feverAnchor;
    controller.IsBot = isBot;

    auto& projection = cannon.AddComponent<DrawProjection>();
    projection.CollidableLayers = isBot ? layout.BotMask() : layout.PlayerMask();
    return controller;
}

} // namespace

engine::Vec3 BattleLayout::BotTowerBase() const {
    const float yaw = glm::radians(StartYaw);
    const float x = -0.5f * LaneLength * std::cos(yaw);
    return {x, BaseHeight, LaneCrossingZ + (-1.5f - x) * std::tan(yaw)};
}

engine::Vec3 BattleLayout::PlayerTowerBase() const {
    const float yaw = glm::radians(StartYaw);
    const engine::Vec3 bot = BotTowerBase();
    return {bot.x + LaneLength * std::cos(yaw), BaseHeight, bot.z - LaneLength * std::sin(yaw)};
}

engine::Vec3 BattleLayout::CameraPosition() const {
    const float yaw = glm::radians(StartYaw);
    const engine::Vec3 base = PlayerTowerBase();
    return {base.x + CameraBack * std::cos(yaw) + CameraSide * std::sin(yaw), base.y + 2.0f + CapSize.y + CameraHeight,
            base.z - CameraBack * std::sin(yaw) + CameraSide * std::cos(yaw)};
}

// Local +z turned toward the point looked at: the yaw about y, then the pitch down.
engine::Vec3 BattleLayout::CameraEuler() const {
    const engine::Vec3 from = PlayerTowerBase();
    const engine::Vec3 lane = BotTowerBase() - from;
    const engine::Vec3 target{from.x + lane.x * CameraLookAt, CameraLookHeight, from.z + lane.z * CameraLookAt};
    const engine::Vec3 d = target - CameraPosition();
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    return {pitch, yaw, 0.0f};
}

// ---- the field --------------------------------------------------------------------

void BuildBattleFieldWith(engine::Scene& scene, const MainScreens& screens, const BattleLayout& layout) {
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.LocalPosition = layout.CameraPosition();
    cameraObject.transform.SetLocalEulerAngles(layout.CameraEuler());
    cameraObject.AddComponent<engine::Camera>().FieldOfView = layout.CameraFieldOfView;

    scene.CreateObject("Directional Light").AddComponent<engine::Light>();

    engine::SceneObject& water = scene.CreateObject("Water");
    water.transform.LocalPosition = {0.0f, layout.WaterLevel - 0.5f, 0.0f};
    water.transform.LocalScale = {80.0f, 1.0f, 80.0f};
    Mesh(water, engine::PrimitiveMesh::Box, "Materials/Water", {36, 150, 238, 255});
    SolidBox(water, BattleLayout::GroundLayer);
    auto& waves = water.AddComponent<AnimatedTexture>();
    waves.SpeedX = 0.03f;
    waves.SpeedY = 0.015f;

    const TowerParts bot = BuildTower(scene, layout, true);
    const TowerParts player = BuildTower(scene, layout, false);

    // The opponent's praise pops up on the battle screen, over the opponent's tower.
    engine::SceneObject& praise = UiFactory::Rect(*screens.InGameMenu, "PerfectText", {0.5f, 0.72f}, {0.0f, 0.0f},
                                                  {800.0f, 160.0f});
    UiFactory::Label(praise, "", 110.0f);
    praise.AddComponent<engine::Animator>();
    bot.Controller->PerfectText = praise.GetComponent<engine::Text>();

    for (bool isBot : {false, true}) {
        CannonController& cannon = BuildCannon(*(isBot ? bot.Top : player.Top), layout, screens, isBot);
        cannon.TowerPlayer = player.Root;
        cannon.TowerBot = bot.Root;
        cannon.TowerAssociate = isBot ? bot.Root : player.Root;
    }
}

void BuildBattleField(engine::Scene& scene, const MainScreens& screens) {
    BuildBattleFieldWith(scene, screens, BattleLayout{});
}
