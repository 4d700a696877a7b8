// BattleFieldBuilder: the battle field of the main scene: water, plinths, the two
// towers with their tops, the two cannons (wired to the bars that BattleHudBuilder puts
// on the battle screen), the praise label, the camera and the light. The numbers come
// from BattleLayout.
//
// Sections: materials and meshes; towers; cannons; the field.
#include "game/scene/BattleFieldBuilder.h"
#include "game/scene/BattleHudBuilder.h"
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SurfaceBlob.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimatedTexture.h"
#include "game/battle/BallShadows.h"
#include "game/battle/CameraShake.h"
#include "game/battle/CannonController.h"
#include "game/battle/CannonGauges.h"
#include "game/battle/SplashWatcher.h"
#include "game/battle/TowerFeedback.h"
#include "game/battle/DrawProjection.h"
#include "game/battle/FloorBands.h"
#include "game/battle/GateLabelSpacing.h"
#include "game/battle/PreviewOutline.h"
#include "game/battle/TowerController.h"
#include "game/battle/TowerTopController.h"
#include "game/battle/WaterGlints.h"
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

// A mesh with no collider, only for the eye: nothing the rules or the physics see.
engine::SceneObject& Decor(engine::SceneObject& parent, const char* name, engine::PrimitiveMesh mesh,
                           const char* material, engine::Color32 fallback, engine::Vec3 position, engine::Vec3 scale) {
    engine::SceneObject& object = parent.AddChild(name);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalScale(scale);
    Mesh(object, mesh, material, fallback);
    return object;
}

// A solid box filling its object's unit cube.
void SolidBox(engine::SceneObject& object, int layer) {
    object.Layer = layer;
    object.AddComponent<engine::BoxCollider>();
}

// A soft shadow lying on a surface, for the eye only.
void Blob(engine::SceneObject& parent, const char* name, engine::Vec3 position, float radius, uint8_t alpha) {
    engine::SceneObject& object = parent.AddChild(name);
    object.transform.SetLocalPosition(position);
    auto& blob = object.AddComponent<engine::SurfaceBlob>();
    blob.Radius = radius;
    blob.Color.a = alpha;
}

// Where a shadow falls, along the sun's light, from a point `height` above the surface.
engine::Vec3 Downlight(const BattleLayout& layout, float height) {
    const engine::Vec3 sun = layout.SunDirection;
    return {sun.x / -sun.y * height, 0.0f, sun.z / -sun.y * height};
}

// ---- towers -----------------------------------------------------------------------

struct TowerParts {
    engine::SceneObject* Root = nullptr;
    engine::SceneObject* Top = nullptr;
    TowerController* Controller = nullptr;
};

// What tells the two towers apart: the layer and the look.
struct TowerStyle {
    int Layer = 0;
    const char* Material = nullptr;
    engine::Color32 Fallback;
    const char* Accent = nullptr;
    engine::Color32 AccentFallback;
};

TowerStyle StyleOf(bool isBot) {
    if (isBot)
        return {BattleLayout::BotTowerLayer, "Materials/TowerBot", CannonController::BotColor, "Materials/TowerBotAccent",
                {230, 140, 30, 255}};
    return {BattleLayout::PlayerTowerLayer, "Materials/TowerPlayer", CannonController::PlayerColor,
            "Materials/TowerPlayerAccent", {170, 40, 60, 255}};
}

const engine::Color32 TrimColor{255, 255, 255, 255};

// The plinth stands in the water; the tower's own layer keeps it out of its own
// cannon's preview. Decoration hangs off the root (fixed) or the top piece (moves down
// as floors fall), never off the middle, whose scale changes: a grassy islet with a
// sandy beach where the plinth meets the water, a lip on the plinth and a foot under
// the tower.
void BuildFooting(engine::SceneObject& root, const BattleLayout& layout, const TowerStyle& style) {
    const engine::Vec3 base = root.transform.LocalPosition();
    engine::SceneObject& plinth = root.AddChild("Plinth");
    const float plinthHeight = base.y - layout.WaterLevel + 1.0f;
    const engine::Vec3 plinthSize{layout.CapSize.x + 0.5f, plinthHeight, layout.CapSize.z + 0.4f};
    plinth.transform.SetLocalPosition({0.0f, -plinthHeight * 0.5f, 0.0f});
    plinth.transform.SetLocalScale(plinthSize);
    Mesh(plinth, engine::PrimitiveMesh::Box, "Materials/Plinth", {150, 140, 130, 255});
    SolidBox(plinth, style.Layer);

    const float sea = layout.WaterLevel - base.y;
    using engine::PrimitiveMesh;
    Decor(root, "Islet", PrimitiveMesh::Sphere, "Materials/Ground", {98, 196, 54, 255}, {0.0f, sea - 0.05f, 0.0f},
          {plinthSize.x + 1.6f, 1.1f, plinthSize.z + 1.4f});
    Decor(root, "Beach", PrimitiveMesh::Cylinder, "Materials/Sand", {246, 222, 160, 255}, {0.0f, sea + 0.02f, 0.0f},
          {plinthSize.x + 2.6f, 0.08f, plinthSize.z + 2.2f});
    Decor(root, "PlinthLip", PrimitiveMesh::Box, "Materials/Trim", TrimColor, {0.0f, -0.05f, 0.0f},
          {plinthSize.x + 0.12f, 0.12f, plinthSize.z + 0.12f});
    Decor(root, "PlinthBand", PrimitiveMesh::Box, style.Accent, style.AccentFallback, {0.0f, -0.5f, 0.0f},
          {plinthSize.x + 0.04f, 0.14f, plinthSize.z + 0.04f});
    Decor(root, "TowerFoot", PrimitiveMesh::Box, style.Accent, style.AccentFallback, {0.0f, 0.08f, 0.0f},
          {layout.MiddleSize.x + 0.1f, 0.16f, layout.MiddleSize.y + 0.1f});
    // Soft shadows: the plinth's on its islet, the tower's on the plinth's top, each a
    // little away from the sun (the islet's crown stands about half a unit over the sea).
    const float isletTop = sea + 0.5f;
    Blob(root, "PlinthShadow", engine::Vec3(0.0f, isletTop + 0.02f, 0.0f) + Downlight(layout, 1.0f), 1.6f, 200);
    Blob(root, "TowerShadow", engine::Vec3(0.0f, 0.02f, 0.0f) + Downlight(layout, 0.2f), 0.8f, 220);
}

// The middle's height is its local y scale (a full tower's MiddleHeight); the block
// under it is offset so that the middle shrinks from the top down.
void BuildMiddle(engine::SceneObject& root, const BattleLayout& layout, const TowerStyle& style) {
    engine::SceneObject& middle = root.AddChild("Tower_Middle");
    middle.Layer = style.Layer;
    middle.transform.SetLocalScale({layout.MiddleSize.x, BattleLayout::MiddleHeight, layout.MiddleSize.y});
    engine::SceneObject& block = middle.AddChild("Block");
    block.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    Mesh(block, engine::PrimitiveMesh::Box, style.Material, style.Fallback);
    SolidBox(block, style.Layer);
    // A band at each joint between two floors, so the floors can be counted; FloorBands
    // hides each as the floor above it falls.
    for (int floor = 1; floor < TowerDimensions::FloorCount; ++floor)
        Decor(root, "FloorBand", engine::PrimitiveMesh::Box, style.Accent, style.AccentFallback,
              {0.0f, static_cast<float>(floor) * TowerDimensions::FloorHeight, 0.0f},
              {layout.MiddleSize.x + 0.04f, 0.045f, layout.MiddleSize.y + 0.04f});
    root.AddComponent<FloorBands>();
}

// Bands under and around the cap, and a thin white rim along the cap's edges, flush
// enough that a ball rolling on the cap does not seem to pass through it.
void BuildCapTrim(engine::SceneObject& top, const BattleLayout& layout, const TowerStyle& style) {
    using engine::PrimitiveMesh;
    Decor(top, "Collar", PrimitiveMesh::Box, style.Accent, style.AccentFallback, {0.0f, -0.07f, 0.0f},
          {layout.MiddleSize.x + 0.06f, 0.14f, layout.MiddleSize.y + 0.06f});
    Decor(top, "CapStripe", PrimitiveMesh::Box, "Materials/Trim", TrimColor, {0.0f, layout.CapSize.y * 0.45f, 0.0f},
          {layout.CapSize.x + 0.02f, 0.08f, layout.CapSize.z + 0.02f});
    const float rim = 0.04f;
    for (float side : {-0.5f, 0.5f}) {
        Decor(top, "RimLong", PrimitiveMesh::Box, "Materials/Trim", TrimColor,
              {side * layout.CapSize.x, layout.CapSize.y, 0.0f}, {rim, rim, layout.CapSize.z + rim});
        Decor(top, "RimShort", PrimitiveMesh::Box, "Materials/Trim", TrimColor,
              {0.0f, layout.CapSize.y, side * layout.CapSize.z}, {layout.CapSize.x + rim, rim, rim});
    }
}

// The top piece starts on a full middle: the trigger flat on the cap, the cap, its
// trim and the smoke of a falling floor.
engine::SceneObject& BuildTop(engine::SceneObject& root, const BattleLayout& layout, const TowerStyle& style) {
    engine::SceneObject& top = root.AddChild("Tower_Top_Custom");
    top.Layer = style.Layer;
    top.transform.SetLocalPosition({0.0f, BattleLayout::MiddleHeight, 0.0f});
    auto& trigger = top.AddComponent<engine::BoxCollider>();
    trigger.IsTrigger = true;
    trigger.SetSize(layout.TopTriggerSize);
    trigger.SetCenter({0.0f, layout.CapSize.y + layout.TopTriggerSize.y * 0.5f, 0.0f});
    top.AddComponent<TowerTopController>();

    engine::SceneObject& cap = top.AddChild("Cap");
    cap.transform.SetLocalPosition({0.0f, layout.CapSize.y * 0.5f, 0.0f});
    cap.transform.SetLocalScale(layout.CapSize);
    Mesh(cap, engine::PrimitiveMesh::Box, style.Material, style.Fallback);
    SolidBox(cap, style.Layer);
    BuildCapTrim(top, layout, style);

    engine::SceneObject& smoke = top.AddChild("Smoke");
    smoke.transform.SetLocalPosition({0.0f, layout.CapSize.y, 0.0f});
    smoke.AddComponent<engine::ParticleEffect>().Preset = engine::ParticlePreset::Smoke;
    return top;
}

// The score that floats up when a ball lands: beside the bot's tower, as the player sees
// it land; beside the player's own cannon (screen left), where it does not cover the
// far tower. The player's own label floats close to the camera, so it is drawn smaller.
void BuildFloatingScore(engine::SceneObject& root, const BattleLayout& layout, bool isBot) {
    engine::SceneObject& floating = root.AddChild("FloatingTextScore");
    // The bot's rises on the screen's left of its tower, under the lane, where the gates
    // that slide across the lane in front of the top never carry their labels.
    floating.transform.SetLocalPosition(isBot ? engine::Vec3{0.0f, layout.CapTopHeight() - 1.7f, -1.1f}
                                             : engine::Vec3{0.0f, layout.CapTopHeight() + 0.4f, -0.6f});
    auto& floatingText = floating.AddComponent<engine::WorldText>();
    floatingText.Size = isBot ? 0.55f : 0.3f;
    floating.AddComponent<engine::Animator>();
    // A dark oval behind the score, facing the camera, so the side's colour (yellow, red or
    // blue) reads on the sea and on the pale haze alike; it floats and fades with the score.
    engine::SceneObject& plate = floating.AddChild("Plate");
    plate.transform.SetWorldRotation(engine::Euler::ToQuat(layout.CameraEuler()));
    plate.transform.SetLocalScale({2.1f * floatingText.Size, 1.6f * floatingText.Size, 0.01f});
    plate.transform.SetWorldPosition(floating.transform.WorldPosition() +
                                     plate.transform.WorldRotation() * engine::Vec3(0.0f, 0.0f, 0.05f));
    engine::Material dark;
    dark.Color = {20, 24, 60, 165};
    dark.Unlit = true;
    auto& plateMesh = plate.AddComponent<engine::MeshRenderer>();
    plateMesh.Mesh = engine::PrimitiveMesh::Sphere;
    plateMesh.SetMaterial(dark);
}

// The confetti of a victory, hidden until the tower's side wins.
// The confetti falls where the camera sees it: just over the bot's cannon, and for the
// player's tower (under the camera) out over the lane in front of it.
engine::SceneObject& BuildConfetti(engine::SceneObject& root, bool isBot) {
    engine::SceneObject& confetti = root.AddChild("ConfettiVictory");
    confetti.transform.SetLocalPosition(isBot ? engine::Vec3{0.0f, 3.6f, 0.3f} : engine::Vec3{-3.2f, 3.4f, 0.2f});
    auto& particles = confetti.AddComponent<engine::ParticleEffect>();
    particles.Preset = engine::ParticlePreset::Confetti;
    particles.Loop = true;
    particles.PlayOnStart = true;
    confetti.SetActive(false);
    return confetti;
}

TowerParts BuildTower(engine::Scene& scene, const BattleLayout& layout, bool isBot) {
    const TowerStyle style = StyleOf(isBot);
    engine::SceneObject& root = scene.CreateObject(isBot ? "TowerBot" : "TowerPlayer");
    root.Layer = style.Layer;
    root.transform.SetLocalPosition(isBot ? layout.BotTowerBase() : layout.PlayerTowerBase());

    BuildFooting(root, layout, style);
    BuildMiddle(root, layout, style);
    engine::SceneObject& top = BuildTop(root, layout, style);
    BuildFloatingScore(root, layout, isBot);
    engine::SceneObject& confetti = BuildConfetti(root, isBot);

    auto& controller = root.AddComponent<TowerController>();
    controller.IsBot = isBot;
    controller.ConfettiVictory = &confetti;
    root.AddComponent<TowerFeedback>().WaterLevel = layout.WaterLevel;
    return {&root, &top, &controller};
}

// ---- cannons ----------------------------------------------------------------------

CannonController& BuildCannon(engine::SceneObject& top, const BattleLayout& layout, const MainScreens& screens,
                              bool isBot) {
    // The bot's cannon starts at local yaw 0 under a mount turned half a turn, so its
    // first aiming turns it to 8.8 like the player's, which starts there.
    engine::SceneObject* holder = &top;
    if (isBot) {
        holder = &top.AddChild("CannonMount");
        holder->transform.SetLocalRotation(engine::Euler::ToQuat({0.0f, 180.0f, 0.0f}));
    }
    engine::SceneObject& cannon = holder->AddChild(isBot ? "CannonBot" : "CannonPlayer");
    cannon.transform.SetLocalPosition({0.0f, layout.CapSize.y, 0.0f});
    if (!isBot) cannon.transform.SetLocalEulerAngles({0.0f, layout.StartYaw, 0.0f});

    engine::SceneObject& carriage = cannon.AddChild("Carriage");
    carriage.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
    carriage.transform.SetLocalScale({0.55f, 0.6f, 0.5f});
    Mesh(carriage, engine::PrimitiveMesh::Box, "Materials/Carriage", {150, 90, 50, 255});
    // Wheels on both sides of the carriage, their axles across the barrel's plane.
    for (float side : {-0.27f, 0.27f}) {
        engine::SceneObject& wheel = Decor(cannon, "Wheel", engine::PrimitiveMesh::Cylinder, "Materials/Wheel",
                                           {70, 50, 40, 255}, {0.0f, 0.2f, side}, {0.42f, 0.05f, 0.42f});
        wheel.transform.SetLocalRotation(engine::Euler::ToQuat({90.0f, 0.0f, 0.0f}));
        Decor(wheel, "Hub", engine::PrimitiveMesh::Cylinder, "Materials/Gold", {255, 200, 60, 255}, {0.0f, 0.0f, 0.0f},
              {0.35f, 1.4f, 0.35f});
    }

    // The cannon stands on the cap, so the pivot is that much lower in its own frame.
    const float pivot = layout.PivotHeight - layout.CapSize.y;
    engine::SceneObject& barrel = cannon.AddChild("Cannon");
    barrel.transform.SetLocalPosition({0.0f, pivot, 0.0f});
    barrel.transform.SetLocalEulerAngles({0.0f, 0.0f, isBot ? layout.StartBarrel : layout.PlayerStartBarrel});
    barrel.transform.SetLocalScale({0.3f, layout.BarrelLength * 2.0f, 0.3f});
    Mesh(barrel, engine::PrimitiveMesh::Cylinder, "Materials/CannonBarrel", {60, 60, 70, 255});
    // Under the barrel's scale, local y 0.5 is the tip: BarrelLength from the pivot.
    engine::SceneObject& muzzle = barrel.AddChild("ShotPoint");
    muzzle.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    Decor(barrel, "MuzzleRing", engine::PrimitiveMesh::Cylinder, "Materials/Gold", {255, 200, 60, 255},
          {0.0f, 0.45f, 0.0f}, {1.25f, 0.1f, 1.25f});
    Decor(barrel, "BreechRing", engine::PrimitiveMesh::Cylinder, "Materials/Gold", {255, 200, 60, 255},
          {0.0f, -0.3f, 0.0f}, {1.15f, 0.08f, 1.15f});

    // The cannon's shadow on the cap, under its carriage and wheels.
    Blob(cannon, "CannonShadow", engine::Vec3(0.0f, 0.015f, 0.0f) + Downlight(layout, 0.1f), 0.5f, 220);

    engine::SceneObject& smoke = cannon.AddChild("Smoke");
    smoke.transform.SetLocalPosition({-layout.BarrelLength, pivot + 0.2f, 0.0f});
    smoke.AddComponent<engine::ParticleEffect>().Preset = engine::ParticlePreset::MuzzleSmoke;

    const engine::Vec3 anchor = isBot ? layout.BotBarsAnchor : layout.PlayerBarsAnchor;
    engine::SceneObject& reloadAnchor = top.AddChild("ReloadBarPosition");
    reloadAnchor.transform.SetLocalPosition(anchor);
    // The fever bar under the reload bar, along the camera's up: a step across the view,
    // so that the two never close up on screen as the top sinks below the camera.
    engine::SceneObject& feverAnchor = top.AddChild("FeverBarPosition");
    const engine::Vec3 cameraUp = engine::Euler::ToQuat(layout.CameraEuler()) * engine::Vec3(0.0f, 1.0f, 0.0f);
    feverAnchor.transform.SetLocalPosition(anchor - cameraUp * (isBot ? 0.22f : 0.15f));

    auto& line = cannon.AddComponent<engine::LineRenderer>();
    line.Width = 0.1f;

    // The bars now, before the cannon, so that the gauges update before it and draw in
    // this place among the battle screen's widgets.
    const CannonBars bars = BuildCannonBars(*screens.InGameMenu, isBot);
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
    if (bars.Gauges) bars.Gauges->Cannon = &controller;

    auto& projection = cannon.AddComponent<DrawProjection>();
    projection.CollidableLayers = isBot ? layout.BotMask() : layout.PlayerMask();
    // Built after the preview, so it follows the points the preview walked this frame.
    if (!isBot) {
        engine::SceneObject& edge = cannon.AddChild("PreviewOutline");
        edge.AddComponent<engine::LineRenderer>().Enabled = false;
        edge.AddComponent<PreviewOutline>().Preview = &line;
    }
    return controller;
}

// The far sea fades into the sky toward the top of the screen, whatever its aspect: one
// gradient from clear, pale horizon haze at HazeStart of the screen's height to the
// opaque sky at the top edge (the horizon itself lies just above the view), thickening
// with a power of the height, on a canvas of its own drawn under every screen (and past
// the safe area, to the screen's very edge; across the world's whole view in a landscape
// window). It costs one layer where it lies; the world below it is untouched.
void BuildHaze(engine::Scene& scene, const BattleLayout& layout) {
    engine::SceneObject& haze = UiFactory::Screen(scene, "SkyHaze", -1);
    haze.GetComponent<engine::Canvas>()->SetSafeAreaAware(false);
    // The layer reaches far past the screen's sides, and the view cuts it.
    haze.GetComponent<engine::Canvas>()->SpansWorld = true;
    constexpr float HazeStart = 0.72f;   // of the screen's height, from the bottom
    constexpr float HazeCurve = 2.2f;    // opacity grows with this power of the height
    const engine::Color32 sky = layout.SkyColor;
    const auto pale = [](uint8_t c, float share) { return static_cast<uint8_t>(c + (255 - c) * share); };
    const engine::Color32 horizon{pale(sky.r, 0.45f), pale(sky.g, 0.45f), pale(sky.b, 0.45f), 0};
    engine::SceneObject& layer = UiFactory::Stretch(haze, "Haze");
    auto& rect = *layer.GetComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, HazeStart});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({6.0f * engine::Screen::ReferenceWidth, 0.0f});
    engine::Image& image = UiFactory::Panel(layer, {pale(sky.r, 0.1f), pale(sky.g, 0.1f), pale(sky.b, 0.1f), 255}, 0.0f);
    image.Gradient = true;
    image.GradientBottom = horizon;
    image.GradientPower = HazeCurve;
}

} // namespace

// ---- the field --------------------------------------------------------------------

void BuildBattleFieldWith(engine::Scene& scene, const MainScreens& screens, const BattleLayout& layout) {
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.SetLocalPosition(layout.CameraPosition());
    cameraObject.transform.SetLocalEulerAngles(layout.CameraEuler());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.FieldOfView = layout.CameraFieldOfView;
    camera.Background = layout.SkyColor;
    cameraObject.AddComponent<CameraShake>();

    // A warm sun from behind the camera's shoulder, so the faces the player sees are lit.
    auto& light = scene.CreateObject("Directional Light").AddComponent<engine::Light>();
    light.Direction = layout.SunDirection;
    light.Color = {255, 246, 228, 255};
    light.Ambient = layout.SunAmbient;

    engine::SceneObject& water = scene.CreateObject("Water");
    water.transform.SetLocalPosition({0.0f, layout.WaterLevel - 0.5f, 0.0f});
    water.transform.SetLocalScale({80.0f, 1.0f, 80.0f});
    // Only the collider: the open sea below draws the water everywhere, so no seam
    // shows where the near water would meet it.
    SolidBox(water, BattleLayout::GroundLayer);
    water.AddComponent<SplashWatcher>().WaterLevel = layout.WaterLevel;
    // The sea beyond the water's collider, so the horizon shows no edge.
    engine::SceneObject& sea = scene.CreateObject("OpenSea");
    sea.transform.SetLocalPosition({0.0f, layout.WaterLevel - 0.53f, 0.0f});
    sea.transform.SetLocalScale({380.0f, 1.0f, 380.0f});
    // Its texture repeats as often per unit as the water's, and drifts with it.
    auto& seaRenderer = Mesh(sea, engine::PrimitiveMesh::Box, "Materials/OpenSea", {40, 170, 230, 255});
    seaRenderer.GetMaterial().TextureScale = engine::Vec2(380.0f / 80.0f);
    // Under the towers, the islet and the plinths, which hide it before it is shaded.
    seaRenderer.GetMaterial().Backdrop = true;
    auto& seaWaves = sea.AddComponent<AnimatedTexture>();
    seaWaves.SpeedX = 0.03f;
    seaWaves.SpeedY = 0.015f;
    sea.AddComponent<WaterGlints>().WaterLevel = layout.WaterLevel;

    BuildHaze(scene, layout);
    // Built before any gate spawns, so it updates before the gates (GateLabelSpacing).
    scene.CreateObject("GateLabels").AddComponent<GateLabelSpacing>();

    const TowerParts bot = BuildTower(scene, layout, true);
    const TowerParts player = BuildTower(scene, layout, false);
    auto& ballShadows = scene.CreateObject("BallShadows").AddComponent<BallShadows>();
    ballShadows.WaterLevel = layout.WaterLevel;
    ballShadows.CapHalfSize = {0.5f * layout.CapSize.x, 0.5f * layout.CapSize.z};
    ballShadows.PlinthHalfSize = {0.5f * layout.CapSize.x + 0.25f, 0.5f * layout.CapSize.z + 0.2f};
    ballShadows.CapHeight = layout.CapSize.y;

    // The opponent's praise pops up on the battle screen low on the right, over open sea
    // beside the player's tower and under its bars: the gates and their labels slide
    // higher up, the bars sit beside the towers.
    engine::SceneObject& praise = UiFactory::Rect(*screens.InGameMenu, "PerfectText", {0.73f, 0.2f}, {0.0f, 0.0f},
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
