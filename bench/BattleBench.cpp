// BattleBench: one crowded battle frame: both previews walking all 501 points of their
// arc with an overlap query each, N balls in flight, both gates sliding, and the rest of
// the field's components, physics steps and routines. Reported as the median of
// repetitions, at 0, 100, 300 and 1000 balls (goal: at most 0.5 ms at 300, linear).
//
// The UI layout pass that the game's entry points run before each frame is left out:
// it is the screens' cost, not the battle's.
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/BallController.h"
#include "game/battle/CannonController.h"
#include "game/battle/DestroyObject.h"
#include "game/battle/DrawProjection.h"
#include "game/scene/BattleFieldBuilder.h"
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"
#include "game/scene/UiFactory.h"
#include "game/state/DataState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float Dt = 1.0f / 60.0f;

struct CrowdedBattle {
    engine::MemorySettingsStore store;
    std::vector<engine::ObjectHandle> balls;

    explicit CrowdedBattle(int ballCount) {
        engine::Settings::Use(&store);
        engine::Random::Seed(1);
        engine::Resources::SetRoot(SINKSHOT_SOURCE_DIR "/assets");
        RegisterBattleTemplates();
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
        engine::Engine::Frame(Dt);

        std::vector<CannonController*> cannons;
        for (engine::Component* c : scene.Components())
            if (auto* cannon = dynamic_cast<CannonController*>(c)) cannons.push_back(cannon);
        for (CannonController* cannon : cannons) {
            // Turned off the lane, with the opponent's tower and the gates in the mask (the
            // water left out): the walk meets nothing and runs to its end, one query a point.
            cannon->GetTransform().SetLocalEulerAngles({0.0f, 100.0f, 0.0f});
            auto* projection = cannon->Object().GetComponent<DrawProjection>();
            const int opponent = cannon->IsBot ? BattleLayout::PlayerTowerLayer : BattleLayout::BotTowerLayer;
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
        Relaunch();
        engine::Engine::Frame(Dt);
    }

    ~CrowdedBattle() {
        engine::SceneManager::UnloadAll();
        engine::Engine::SetPhysicsStep(nullptr);
        engine::Resources::ClearTemplates();
        DataState::Reset();
        engine::Settings::Use(nullptr);
    }

    // Puts every ball back high over the field with a velocity of a shot, so that all of
    // them are in free flight over the next half second.
    void Relaunch() {
        for (const engine::ObjectHandle& handle : balls) {
            engine::SceneObject* ball = handle.Get();
            ball->transform.SetWorldPosition(
                {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(12.0f, 20.0f), engine::Random::Range(-3.0f, 1.0f)});
            ball->GetComponent<engine::RigidBody>()->Velocity = {engine::Random::Range(-9.5f, 9.5f),
                                                                 engine::Random::Range(0.0f, 4.5f),
                                                                 engine::Random::Range(-1.5f, 1.5f)};
        }
    }
};

void BM_CrowdedBattleFrame(benchmark::State& state) {
    CrowdedBattle battle(static_cast<int>(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        engine::Engine::Frame(Dt);
        if (++frames % 30 == 0) {
            state.PauseTiming();
            battle.Relaunch();
            state.ResumeTiming();
        }
    }
    state.counters["balls"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_CrowdedBattleFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
