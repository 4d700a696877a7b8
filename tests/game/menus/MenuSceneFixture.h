// MenuSceneFixture: the real main scene (menus, battle field, game manager) on a fresh
// in-memory store, run frame by frame as the game runs it: layout and pointer routing
// before the updates, tweens after the routines. Taps and presses go through the input
// layer, so a widget is pressed the way a finger presses it.
#pragma once

#include "../SceneTestFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/scene/MainScene.h"

#include <cmath>
#include <stdexcept>
#include <string>

class MenuSceneFixture : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        UseMainScene();
        Load();
    }

    // Loads the main scene anew, as the app does at start (the store is kept).
    void Load() {
        engine::SceneManager::LoadNow(MainScene::Name);
        engine::UiLayout::Apply(*engine::SceneManager::Active());
    }

    static engine::Scene& Scene() { return *engine::SceneManager::Active(); }
    // The frames that make `seconds` (within the engine's tolerance).
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / Dt - 1e-4)); }

    static engine::SceneObject& Object(const std::string& path) {
        engine::SceneObject* object = Scene().FindPath(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    static const std::string& TextOf(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text; }
    static const std::string& SpriteOf(const std::string& path) {
        return Object(path).GetComponent<engine::Image>()->SpritePath;
    }

    static engine::Vec2 Centre(const std::string& path) {
        return Object(path).GetComponent<engine::RectTransform>()->WorldRect().Center();
    }
    // A finger down and up on the widget, in one frame.
    static void Tap(const std::string& path) {
        const engine::Vec2 at = Centre(path);
        engine::Input::QueueTouchDown(0, at);
        engine::Input::QueueTouchUp(0, at);
        Frames(1);
    }
    static void Press(engine::Vec2 at) {
        engine::Input::QueueTouchDown(0, at);
        Frames(1);
    }
    static void Release(engine::Vec2 at) {
        engine::Input::QueueTouchUp(0, at);
        Frames(1);
    }

    int StoredInt(const char* key, int fallback) const { return store.GetInt(key, fallback); }
};
