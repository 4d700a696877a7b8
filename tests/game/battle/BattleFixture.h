// BattleFixture: a live battle field (the real builder and templates) in a scene of its
// own, with the physics hooked into the frame, records of both sides, and the side's
// parts at hand (Frames and SetFloors come from the shared test helpers).
#pragma once

#include "../SceneTestFixture.h"
#include "../TowerFloors.h"

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/CannonController.h"
#include "game/battle/DrawProjection.h"
#include "game/battle/TowerController.h"
#include "game/scene/BattleFieldBuilder.h"
#include "game/scene/BattleLayout.h"
#include "game/scene/MainScene.h"
#include "game/scene/UiFactory.h"

#include <memory>

class BattleFixture : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        RegisterBattleTemplates();
        engine::Engine::SetPhysicsStep([](float dt) { engine::Physics::Step(dt); });
        DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 4.0f});
        DataState::BotPlayer = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 4.0f});
    }


    // Builds the field (and a battle screen for its bars) as the active scene.
    void Build(const BattleLayout& layout = BattleLayout{}) {
        engine::SceneManager::Register("BattleTest", [layout](engine::Scene& scene) {
            MainScreens screens;
            screens.InGameMenu = &UiFactory::Screen(scene, "InGameMenu", 0);
            BuildBattleFieldWith(scene, screens, layout);
        });
        engine::SceneManager::LoadNow("BattleTest");
        scene = engine::SceneManager::Active();
        player = &Cannon("TowerPlayer/Tower_Top_Custom/CannonPlayer");
        bot = &Cannon("TowerBot/Tower_Top_Custom/CannonMount/CannonBot");
        playerTower = scene->FindRoot("TowerPlayer")->GetComponent<TowerController>();
        botTower = scene->FindRoot("TowerBot")->GetComponent<TowerController>();
    }

    CannonController& Cannon(const std::string& path) {
        return *scene->FindPath(path)->GetComponent<CannonController>();
    }

    std::vector<engine::SceneObject*> Balls() const { return scene->FindObjectsWithTag("CannonBall"); }

    engine::Scene* scene = nullptr;
    CannonController* player = nullptr;
    CannonController* bot = nullptr;
    TowerController* playerTower = nullptr;
    TowerController* botTower = nullptr;
};
