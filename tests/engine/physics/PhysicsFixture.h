// A live scene, loaded as the engine's one scene on a fresh engine, with helpers to build balls, boxes and spheres and to run
// frames the way the engine does (physics, then removals at the end of the frame), and a
// component that logs the trigger events of its object.
#pragma once

#include "engine/EngineContext.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace physics_test {

using engine::Vec3;

constexpr float Frame = 1.0f / 60.0f;

// Logs "enter Ball@3" (event, the other object's name, frame) into a shared list, so the
// log outlives a trigger removed by its own callback. Copies share the list.
class TriggerLog : public engine::ComponentBase<TriggerLog> {
public:
    std::shared_ptr<std::vector<std::string>> Lines = std::make_shared<std::vector<std::string>>();
    std::function<void(engine::Collider&)> OnEnter;
    std::function<void(engine::Collider&)> OnLeave;
    const int* FrameCounter = nullptr;

    void TriggerEnter(engine::Collider& other) override {
        Lines->push_back("enter " + Describe(other));
        if (OnEnter) OnEnter(other);
    }
    void TriggerLeave(engine::Collider& other) override {
        Lines->push_back("leave " + Describe(other));
        if (OnLeave) OnLeave(other);
    }

private:
    std::string Describe(engine::Collider& other) const {
        return other.Object().Name + (FrameCounter ? "@" + std::to_string(*FrameCounter) : "");
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    engine::Scene& scene = LoadEmptyScene();
    int frame = 0;

    // Gravity (0, -9.81, 0) and a fixed step of one Frame are the engine's defaults.
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    static engine::Scene& LoadEmptyScene() {
        engine::EngineContext::Get().Reset();
        engine::SceneManager::Register("physics", [](engine::Scene&) {});
        engine::SceneManager::LoadNow("physics");
        return *engine::SceneManager::Active();
    }

    engine::SceneObject& Ball(const std::string& name, const Vec3& position, const Vec3& velocity,
                              float radius = 0.25f) {
        engine::SceneObject& o = scene.CreateObject(name);
        o.transform.SetLocalPosition(position);
        o.AddComponent<engine::SphereCollider>().SetRadius(radius);
        o.AddComponent<engine::RigidBody>().Velocity = velocity;
        return o;
    }
    engine::SceneObject& Box(const std::string& name, const Vec3& position, const Vec3& size,
                             bool trigger = false, int layer = 0) {
        engine::SceneObject& o = scene.CreateObject(name);
        o.transform.SetLocalPosition(position);
        o.Layer = layer;
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.IsTrigger = trigger;
        return o;
    }
    // A ground whose top face is y = 0.
    engine::SceneObject& Ground(const Vec3& size = Vec3(40.0f, 1.0f, 40.0f)) {
        return Box("Ground", Vec3(0.0f, -size.y * 0.5f, 0.0f), size);
    }
    TriggerLog& Log(engine::SceneObject& trigger) {
        auto& log = trigger.AddComponent<TriggerLog>();
        log.FrameCounter = &frame;
        return log;
    }

    // One engine frame: physics, then the end-of-frame removals.
    void RunFrame(float delta = Frame) {
        ++frame;
        engine::Physics::Step(delta);
        scene.CollectRemoved();
    }
    void RunFrames(int count, float delta = Frame) {
        for (int i = 0; i < count; ++i) RunFrame(delta);
    }

    static engine::RigidBody& BodyOf(engine::SceneObject& o) { return *o.GetComponent<engine::RigidBody>(); }
    static Vec3 PositionOf(engine::SceneObject& o) { return o.transform.WorldPosition(); }
};

} // namespace physics_test
