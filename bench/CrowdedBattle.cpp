// CrowdedBattle: the battle field alone, crowded with balls.
#include "bench/CrowdedBattle.h"

#include "app/common/GameSetup.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/BallController.h"
#include "game/battle/CannonController.h"
#include "game/battle/DestroyObject.h"
#include "game/battle/DrawProjection.h"
#include "game/scene/BattleFieldBuilder.h"
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"
#include "game/scene/UiFactory.h"
#include "game/state/DataState.h"

#include <memory>

namespace bench {

namespace {
constexpr float Dt = 1.0f / 60.0f;
}

CrowdedBattle::CrowdedBattle(int ballCount) {
    // Has to come before the rest of the set-up: it clears the settings store, the random state,
    // the templates, the scene builders and the frame steps, which the lines below put in place
    // again.
    engine::EngineContext::Get().Reset();
    engine::Settings::Use(&store);
    engine::Random::Seed(1);
    // Where the game finds them on each target (the browser's preloaded /assets too).
    engine::Resources::SetRoot(sinkshot::FindAssetsFolder());
    RegisterBattleTemplates();
    // The only step plugged in after the reset, so Engine::Frame skips the tween, pre-frame, late
    // and render steps.
    engine::Engine::SetPhysicsStep([](float dt) { engine::Physics::Step(dt); });
    DataState::GameState = GameState::MAIN_MENU;
    DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 4.0f});
    DataState::BotPlayer = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 4.0f});
    engine::SceneManager::Register("Bench", [](engine::Scene& scene) {
        MainScreens screens;
        screens.InGameMenu = &UiFactory::Screen(scene, "InGameMenu", 0);
        BuildBattleFieldWith(scene, screens, BattleLayout{});
    });
    engine::SceneManager::LoadNow("Bench");
    engine::Scene& scene = *engine::SceneManager::Active();
    // Runs the Start of the field's components before the cannons are changed below.
    engine::Engine::Frame(Dt);

    std::vector<CannonController*> cannons;
    // Gathered first, so that SpawnBoost is not called while the scene's component list is being
    // walked.
    for (engine::Component* c : scene.Components())
        if (auto* cannon = engine::ComponentCast<CannonController>(c)) cannons.push_back(cannon);
    for (CannonController* cannon : cannons) {
        // Turned off the lane, with the opponent's tower and the gates in the mask (the
        // water left out): the walk meets nothing and runs to its end, one query a point.
        cannon->GetTransform().SetLocalEulerAngles({0.0f, 100.0f, 0.0f});
        auto* projection = cannon->Object().GetComponent<DrawProjection>();
        const int opponent = cannon->IsBot ? BattleLayout::PlayerTowerLayer : BattleLayout::BotTowerLayer;
        // One bit a layer: layers 3 and 5, for example, would give 8 + 32 = 40.
        projection->CollidableLayers = (1u << opponent) | (1u << BattleLayout::GatesLayer);
        cannon->SpawnBoost();
    }

    const engine::SceneObject& ball = *engine::Resources::LoadTemplate("Prefabs/CannonBall");
    for (int i = 0; i < ballCount; ++i) {
        engine::SceneObject& copy = scene.Spawn(ball, engine::Vec3(0.0f), engine::QuatIdentity);
        copy.GetComponent<DestroyObject>()->Enabled = false; // they stay for the whole run
        copy.AddComponent<BallController>().Weight = 2.5f;
        balls.push_back(copy.Handle());
    }
    // The copies were all spawned at the origin; this spreads them out before physics first steps
    // them. The frame after it runs their Starts, which keeps that one-off work out of the timed
    // frames.
    Relaunch();
    engine::Engine::Frame(Dt);
}

CrowdedBattle::~CrowdedBattle() {
    // The store is a member and outlives this body, so the engine lets go of its pointer to it
    // before it is destroyed.
    engine::EngineContext::Get().Reset();
    DataState::Reset();
}

void CrowdedBattle::Frame() {
    engine::Engine::Frame(Dt);
    // Due after frames 30, 60, 90 and so on. The constructor's two frames call the engine directly
    // and are not counted. The flag stays up until Upkeep clears it.
    if (++frames % 30 == 0) relaunchDue = true;
}

void CrowdedBattle::Upkeep() {
    Relaunch();
    relaunchDue = false;
}

void CrowdedBattle::Relaunch() {
    for (const engine::ObjectHandle& handle : balls) {
        // Each handle must still resolve here, which relies on the constructor having turned
        // DestroyObject off.
        engine::SceneObject* ball = handle.Get();
        ball->transform.SetWorldPosition(
            {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(12.0f, 20.0f), engine::Random::Range(-3.0f, 1.0f)});
        // Braced values are evaluated left to right, so the random draws keep a fixed order and
        // the fixed seed gives the same launches in every run.
        ball->GetComponent<engine::RigidBody>()->Velocity = {engine::Random::Range(-9.5f, 9.5f),
                                                             engine::Random::Range(0.0f, 4.5f),
                                                             engine::Random::Range(-1.5f, 1.5f)};
    }
}

} // namespace bench
