// Trigger events: enter and leave once per pass, the swept pass of a fast ball, what
// removal and deactivation silence, and callbacks that spawn, remove and move things.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using Lines = std::vector<std::string>;

class PhysicsTriggers : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Physics::SetGravity(Vec3(0.0f));
    }
    // A trigger slab across the x axis at x = 0, `thickness` thick.
    engine::SceneObject& Slab(float thickness) {
        return Box("Gate", Vec3(0.0f), Vec3(thickness, 4.0f, 4.0f), true);
    }
};

TEST_F(PhysicsTriggers, APassThroughEntersOnceAndLeavesOnce) {
    engine::SceneObject& gate = Slab(1.0f);
    TriggerLog& log = Log(gate);
    engine::SceneObject& ball = Ball("Ball", Vec3(-2.0f, 0.0f, 0.0f), Vec3(3.0f, 0.0f, 0.0f));
    engine::Collider* seen = nullptr;
    log.OnEnter = [&](engine::Collider& other) { seen = &other; };
    RunFrames(120);
    // The ball's surface reaches x = -0.5 after 1.25/3 s (frame 25) and its back leaves
    // x = 0.5 after 2.75/3 s (frame 55).
    EXPECT_EQ(*log.Lines, (Lines{"enter Ball@26", "leave Ball@56"}));
    EXPECT_EQ(seen, ball.GetComponent<engine::SphereCollider>());
}

// Every component of the trigger's object hears the events; disabled ones do not; the
// ball's own components never do.
TEST_F(PhysicsTriggers, EventsGoToEveryEnabledComponentOfTheTriggersObject) {
    engine::SceneObject& gate = Slab(1.0f);
    TriggerLog& first = Log(gate);
    TriggerLog& second = Log(gate);
    TriggerLog& disabled = Log(gate);
    disabled.Enabled = false;
    engine::SceneObject& ball = Ball("Ball", Vec3(-2.0f, 0.0f, 0.0f), Vec3(3.0f, 0.0f, 0.0f));
    TriggerLog& onBall = Log(ball);
    RunFrames(120);
    EXPECT_EQ(first.Lines->size(), 2u);
    EXPECT_EQ(second.Lines->size(), 2u);
    EXPECT_TRUE(disabled.Lines->empty());
    EXPECT_TRUE(onBall.Lines->empty());
}

// At 25 units/s a small ball moves 0.42 a step, more than a 0.3 trigger plus the ball:
// started so that no step ends inside it, only the swept test sees the pass, and reports
// enter then leave in the same step.
TEST_F(PhysicsTriggers, AFastBallThroughAThinTriggerIsSeenInOneStep) {
    const float travel = 25.0f * Frame;
    for (const float thickness : {0.3f, 0.31f}) {
        SCOPED_TRACE(testing::Message() << "thickness " << thickness);
        engine::SceneObject& gate = Slab(thickness);
        TriggerLog& log = Log(gate);
        engine::SceneObject& ball = Ball("Ball", Vec3(-0.2f - 3.0f * travel, 0.0f, 0.0f), Vec3(25.0f, 0.0f, 0.0f), 0.02f);
        RunFrames(10);
        EXPECT_EQ(*log.Lines, (Lines{"enter Ball@" + std::to_string(frame - 6), "leave Ball@" + std::to_string(frame - 6)}));
        // A sphere trigger too, crossed off-centre.
        engine::SceneObject& bubble = scene.CreateObject("Bubble");
        bubble.transform.SetLocalPosition(Vec3(8.0f, 0.1f, 0.0f));
        auto& sphere = bubble.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.16f);
        sphere.IsTrigger = true;
        TriggerLog& bubbleLog = Log(bubble);
        BodyOf(ball).Velocity = Vec3(25.0f, 0.0f, 0.0f);
        ball.transform.SetLocalPosition(Vec3(8.0f - 0.2f - 3.0f * travel, 0.0f, 0.0f));
        RunFrames(10);
        EXPECT_EQ(bubbleLog.Lines->size(), 2u);
        scene.Remove(gate);
        scene.Remove(ball);
        scene.Remove(bubble);
        scene.CollectRemoved();
    }
}

// A ball whose own collider is a trigger passes through solids and still reports the
// triggers it crosses; a ball resting inside a trigger stays entered.
TEST_F(PhysicsTriggers, TriggerBallsPassSolidsAndStayingInsideIsQuiet) {
    Box("Wall", Vec3(-1.0f, 0.0f, 0.0f), Vec3(0.3f, 4.0f, 4.0f));
    engine::SceneObject& gate = Slab(1.0f);
    TriggerLog& log = Log(gate);
    engine::SceneObject& ghost = Ball("Ghost", Vec3(-2.0f, 0.0f, 0.0f), Vec3(3.0f, 0.0f, 0.0f));
    ghost.GetComponent<engine::SphereCollider>()->IsTrigger = true;
    engine::SceneObject& still = Ball("Still", Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f));
    RunFrames(120);
    EXPECT_GT(PositionOf(ghost).x, 1.0f);
    EXPECT_EQ(*log.Lines, (Lines{"enter Still@1", "enter Ghost@26", "leave Ghost@56"}));
    EXPECT_EQ(PositionOf(still), Vec3(0.0f, 0.0f, 1.0f));
}

enum class Silencer { RemoveTrigger, RemoveBall, HideTrigger, HideBall, DisableTriggerCollider, DisableBall, DisableBallCollider };

struct SilenceCase {
    Silencer Action;
    bool FromCallback; // done by the enter callback, or by game code a few frames later
    float Speed;       // 25 crosses the trigger in one step: its queued leave must not come
    const char* Name;
};

// Once removed, inactive or disabled, a body or trigger sends nothing more: no leave,
// and not even the rest of the enter when a callback silenced it.
TEST_F(PhysicsTriggers, RemovedOrInactiveBodiesAndTriggersSendNoLeave) {
    const SilenceCase cases[] = {
        {Silencer::RemoveTrigger, true, 3.0f, "remove trigger in callback"},
        {Silencer::RemoveTrigger, true, 25.0f, "remove trigger in callback, swept"},
        {Silencer::RemoveTrigger, false, 3.0f, "remove trigger later"},
        {Silencer::RemoveBall, true, 25.0f, "remove ball in callback, swept"},
        {Silencer::RemoveBall, false, 3.0f, "remove ball later"},
        {Silencer::HideTrigger, true, 25.0f, "hide trigger in callback, swept"},
        {Silencer::HideTrigger, false, 3.0f, "hide trigger later"},
        {Silencer::HideBall, false, 3.0f, "hide ball later"},
        {Silencer::DisableTriggerCollider, false, 3.0f, "disable trigger collider later"},
        {Silencer::DisableBall, false, 3.0f, "disable ball later"},
        {Silencer::DisableBallCollider, true, 25.0f, "disable ball collider in callback, swept"},
    };
    for (const SilenceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::SceneObject& gate = Slab(c.Speed > 10.0f ? 0.3f : 1.0f);
        TriggerLog& log = Log(gate);
        // Comes after the silencing callback on the same object.
        const auto secondLines = Log(gate).Lines;
        engine::SceneObject& ball = Ball("Ball", Vec3(-2.0f, 0.0f, 0.0f), Vec3(c.Speed, 0.0f, 0.0f), 0.02f);
        auto silence = [&, action = c.Action] {
            switch (action) {
            case Silencer::RemoveTrigger: scene.Remove(gate); break;
            case Silencer::RemoveBall: scene.Remove(ball); break;
            case Silencer::HideTrigger: gate.SetActive(false); break;
            case Silencer::HideBall: ball.SetActive(false); break;
            case Silencer::DisableTriggerCollider: gate.GetComponent<engine::BoxCollider>()->Enabled = false; break;
            case Silencer::DisableBall: BodyOf(ball).Enabled = false; break;
            case Silencer::DisableBallCollider: ball.GetComponent<engine::SphereCollider>()->Enabled = false; break;
            }
        };
        if (c.FromCallback) log.OnEnter = [&](engine::Collider&) { silence(); };
        const auto lines = log.Lines;
        int entered = -1;
        for (int i = 0; i < 120; ++i) {
            RunFrame();
            if (entered < 0 && !lines->empty()) entered = i;
            if (!c.FromCallback && entered >= 0 && i == entered + 2) silence();
        }
        ASSERT_EQ(lines->size(), 1u);
        EXPECT_EQ((*lines)[0].rfind("enter", 0), 0u);
        EXPECT_EQ(secondLines->size(), c.FromCallback ? 0u : 1u);
        // Whatever is still in the scene goes before the next case.
        scene.ForEachObject([&](engine::SceneObject& o) { scene.Remove(o); });
        scene.CollectRemoved();
    }
}

// A ball resting in a trigger that is hidden and shown again enters it again; one that
// was taken out and put back while hidden does too, and gets no leave in between.
TEST_F(PhysicsTriggers, AReactivatedTriggerReportsItsBallsAgain) {
    engine::SceneObject& gate = Slab(1.0f);
    TriggerLog& log = Log(gate);
    Ball("Ball", Vec3(0.0f), Vec3(0.0f));
    RunFrames(2);
    gate.SetActive(false);
    RunFrames(2);
    gate.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(*log.Lines, (Lines{"enter Ball@1", "enter Ball@5"}));
}

// A gate that multiplies balls: when a ball leaves, it spawns copies from inside the
// callback and removes itself. Copies join from the next step, fly on with the same
// velocity, and get nothing from the removed gate.
TEST_F(PhysicsTriggers, CallbacksMaySpawnBodiesAndRemoveTheirTrigger) {
    engine::SceneObject& gate = Slab(0.5f);
    gate.SetTag("BoostPlayer");
    TriggerLog& log = Log(gate);
    const auto lines = log.Lines; // the gate and its log go at the end of the frame
    engine::SceneObject& ball = Ball("Ball", Vec3(-2.0f, 0.0f, 0.0f), Vec3(5.0f, 0.0f, 0.0f));
    ball.SetTag("CannonBall");
    std::vector<engine::SceneObject*> copies;
    Vec3 spawnedAt(0.0f);
    log.OnLeave = [&](engine::Collider& other) {
        engine::SceneObject& original = other.Object();
        spawnedAt = original.transform.WorldPosition();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& copy = scene.Spawn(original, spawnedAt, engine::QuatIdentity);
            copy.transform.SetLocalPosition(copy.transform.LocalPosition() + Vec3(0.0f, 0.3f * float(i + 1), 0.0f));
            BodyOf(copy).Velocity = BodyOf(original).Velocity;
            copies.push_back(&copy);
        }
        scene.Remove(gate);
    };
    int leaveFrame = -1;
    for (int i = 0; i < 60 && leaveFrame < 0; ++i) {
        RunFrame();
        if (!copies.empty()) leaveFrame = frame;
    }
    ASSERT_EQ(copies.size(), 3u);
    // Spawned during the last step of the frame: not moved yet.
    EXPECT_EQ(PositionOf(*copies[0]).x, spawnedAt.x);
    RunFrame();
    for (engine::SceneObject* copy : copies) {
        EXPECT_NEAR(PositionOf(*copy).x, PositionOf(ball).x, 1e-5f);
        EXPECT_EQ(copy->Tag(), "CannonBall");
    }
    RunFrames(60);
    EXPECT_EQ(*lines, (Lines{"enter Ball@" + std::to_string(leaveFrame - 12), "leave Ball@" + std::to_string(leaveFrame)}));
    EXPECT_EQ(scene.FindObjectsWithTag("CannonBall").size(), 4u);
}

// Two fixed steps in one frame: a copy spawned by the first step's callback moves in the
// second; a trigger moved by a callback is met at its new place in the next step.
TEST_F(PhysicsTriggers, ChangesMadeByCallbacksTakeEffectFromTheNextStep) {
    engine::SceneObject& gate = Slab(1.0f);
    engine::SceneObject& bin = Box("Bin", Vec3(10.0f, 0.0f, 0.0f), Vec3(1.0f), true);
    TriggerLog& gateLog = Log(gate);
    TriggerLog& binLog = Log(bin);
    // Touches the gate in the first step of the frame.
    engine::SceneObject& ball = Ball("Ball", Vec3(-0.7f, 0.0f, 0.0f), Vec3(3.0f, 0.0f, 0.0f));
    engine::SceneObject* copy = nullptr;
    gateLog.OnEnter = [&](engine::Collider& other) {
        if (copy) return; // the copy enters the gate too
        copy = &scene.Spawn(other.Object(), Vec3(0.0f, 1.0f, 0.0f), engine::QuatIdentity);
        bin.transform.SetLocalPosition(other.Object().transform.WorldPosition());
    };
    RunFrame(2.0f * Frame);
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(PositionOf(*copy).x, 3.0f * Frame, 1e-5f);
    EXPECT_EQ(*binLog.Lines, (Lines{"enter Ball@1"}));
    EXPECT_NEAR(PositionOf(ball).x, -0.7f + 6.0f * Frame, 1e-5f);
}

} // namespace
} // namespace physics_test
