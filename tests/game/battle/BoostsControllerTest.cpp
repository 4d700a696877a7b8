// BoostsControllerTest: the spawn's draws and the one gate per side, the gate's own axes
// under its rotation, its slide and turn-back bounds, and what it does to a leaving ball
// (copies, weight off a tower, nothing), once.
#include "BattleFixture.h"

#include "engine/math/Euler.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/WorldText.h"
#include "game/battle/BallController.h"
#include "game/battle/BoostsController.h"

#include <set>

namespace {

// Gates are tested along three paths: SpawnBoost is called on the cannons to check what it draws,
// gates made by Gate with fixed values are run through frames to check the slide, and a leaving
// ball is either handed straight to TriggerLeave or flown through by the physics. Effects are read
// from the live scene: the balls by tag, the gate's removal, the tower's weight and the vibration
// count.
class BoostsControllerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Build();
        Frames(1);
        // Disabled after the first frame, the cannons do not fire or spawn gates during a test's
        // frames, so the balls and gates counted are the test's own. Calling SpawnBoost directly
        // still works.
        for (CannonController* c : {player, bot}) c->Enabled = false;
    }

    // A gate as SpawnBoost makes one, with chosen values.
    BoostsController& Gate(bool isBot, BoostMode mode, int value, SlideMode orientation, const engine::Vec3& at,
                           float speed = 1.0f) {
        // The values go onto the template before Spawn, so the copy has them from the moment it is
        // made: a test reads the label right after this call, with no frame between. Every call
        // sets all of these fields, so nothing carries over from an earlier gate.
        engine::SceneObject& tmpl = *engine::Resources::LoadTemplate("Prefabs/Boost");
        tmpl.SetTag(isBot ? "BoostBot" : "BoostPlayer");
        auto& b = *tmpl.GetComponent<BoostsController>();
        b.IsBot = isBot;
        b.Mode = mode;
        b.Value = value;
        b.Orientation = orientation;
        b.Speed = speed;
        // This is the tower of the gate's own side; an ADDITIONAL gate takes its weight off this
        // one.
        b.Tower = isBot ? &botTower->Object() : &playerTower->Object();
        engine::SceneObject& gate = scene->Spawn(tmpl, at, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
        return *gate.GetComponent<BoostsController>();
    }

    // The big flag sets the record and doubles the scale but leaves the weight alone, so callers
    // pass the matching weight themselves, such as 5 for a big ball and 2.5 for a normal one.
    engine::SceneObject& Ball(const engine::Vec3& at, const engine::Vec3& velocity, float weight, bool big) {
        engine::SceneObject& ball =
            scene->Spawn(*engine::Resources::LoadTemplate("Prefabs/CannonBall"), at, engine::QuatIdentity);
        ball.GetComponent<engine::RigidBody>()->Velocity = velocity;
        auto& record = ball.AddComponent<BallController>();
        record.Weight = weight;
        record.IsSpecial = big;
        if (big) ball.transform.SetLocalScale(ball.transform.LocalScale() * 2.0f);
        return ball;
    }

    static engine::Collider& ColliderOf(engine::SceneObject& o) { return *o.GetComponent<engine::SphereCollider>(); }

    // Handles stay valid to ask after their objects are destroyed, which lets a test check that a
    // replaced gate is gone once the frame has ended.
    static std::vector<engine::ObjectHandle> Handles(const std::vector<engine::SceneObject*>& objects) {
        std::vector<engine::ObjectHandle> handles;
        for (const engine::SceneObject* o : objects) handles.push_back(o->Handle());
        return handles;
    }
};

// Gate spawns with this same rotation. Under it, world z is the gate's own up and down and world y
// its own left and right, so a slide along the gate's axes is easy to get wrong.
TEST_F(BoostsControllerTest, TheGatesOwnAxesUnderItsRotation) {
    engine::SceneObject object("Axes");
    object.transform.SetLocalRotation(engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
    auto near = [](engine::Vec3 a, engine::Vec3 b) { return glm::length(a - b) < 1e-5f; };
    const engine::Quat r = object.transform.LocalRotation();
    EXPECT_TRUE(near(r * engine::Vec3(0, 1, 0), {0, 0, -1}));  // up: world -z
    EXPECT_TRUE(near(r * engine::Vec3(0, -1, 0), {0, 0, 1}));  // down: world +z
    EXPECT_TRUE(near(r * engine::Vec3(-1, 0, 0), {0, -1, 0})); // left: world -y
    EXPECT_TRUE(near(r * engine::Vec3(1, 0, 0), {0, 1, 0}));   // right: world +y
}

TEST_F(BoostsControllerTest, SpawnsDrawTheirValuesAndASideKeepsOneGate) {
    std::set<int> values;
    std::set<SlideMode> orientations;
    // 200 rounds for two sides give 400 spawns, enough that each value and orientation is all but
    // certain to turn up.
    for (int i = 0; i < 200; ++i) {
        for (CannonController* cannon : {player, bot}) {
            const std::string tag = cannon->IsBot ? "BoostBot" : "BoostPlayer";
            const std::vector<engine::ObjectHandle> before = Handles(scene->FindObjectsWithTag(tag));
            cannon->SpawnBoost();
            // The replaced gate is only marked until the frame ends; then it is gone and
            // the new one is the side's only gate. Its place is checked as drawn, before the
            // frame slides it.
            const std::vector<engine::ObjectHandle> spawned = Handles(scene->FindObjectsWithTag(tag));
            // The count is already 1 here because the tag search leaves out objects marked as
            // removed.
            ASSERT_EQ(spawned.size(), 1u);
            const engine::Vec3 p = spawned[0].Get()->transform.WorldPosition();
            Frames(1);
            for (const engine::ObjectHandle& old : before) EXPECT_FALSE(old.IsAlive());
            const std::vector<engine::ObjectHandle> gates = Handles(scene->FindObjectsWithTag(tag));
            ASSERT_EQ(gates, spawned);
            const engine::SceneObject& gate = *gates[0].Get();
            const auto& b = *gate.GetComponent<BoostsController>();
            EXPECT_EQ(p.x, -1.5f);
            EXPECT_GE(p.y, 3.0f);
            EXPECT_LE(p.y, 5.4f);
            // The drawn places reach a little past the upper slide bounds: up to 0.9 against 0 for
            // the bot, and up to -0.9 against -1 for the player.
            EXPECT_GE(p.z, cannon->IsBot ? -0.9f : -3.0f);
            EXPECT_LE(p.z, cannon->IsBot ? 0.9f : -0.9f);
            EXPECT_EQ(b.IsBot, cannon->IsBot);
            EXPECT_EQ(b.Mode, BoostMode::DUPLICATOR);
            EXPECT_GE(b.Speed, 0.9f);
            EXPECT_LE(b.Speed, 1.6f);
            EXPECT_EQ(b.Tower, cannon->TowerAssociate);
            EXPECT_EQ(gate.Find("Text")->GetComponent<engine::WorldText>()->Text, "x" + std::to_string(b.Value));
            values.insert(b.Value);
            orientations.insert(b.Orientation);
        }
    }
    // Comparing whole sets checks both that each of these values occurs and that no other does.
    EXPECT_EQ(values, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(orientations, (std::set<SlideMode>{SlideMode::HORIZONTAL, SlideMode::VERTICAL}));
}

TEST_F(BoostsControllerTest, GatesSwingBetweenTheirBoundsAndTurnBackAfterTheMove) {
    struct Row {
        bool IsBot;
        SlideMode Orientation;
        engine::Vec3 Start;
        float Low, High;
        bool Vertical;
    };
    const Row rows[] = {{false, SlideMode::VERTICAL, {-1.5f, 4.0f, -2.0f}, 3.0f, 5.5f, true},
                        {true, SlideMode::HORIZONTAL, {-1.5f, 4.0f, 0.6f}, -1.5f, 0.0f, false},
                        {false, SlideMode::HORIZONTAL, {-1.5f, 4.0f, -2.0f}, -3.0f, -1.0f, false}};
    for (const Row& row : rows) {
        BoostsController& gate = Gate(row.IsBot, BoostMode::DUPLICATOR, 2, row.Orientation, row.Start, 1.5f);
        const engine::Transform& t = gate.GetTransform();
        // The distance covered in one frame, 0.025 at 60 frames a second, is the most a gate can
        // pass a bound by before it turns.
        const float step = 1.5f * Dt;
        float low = 1e9f, high = -1e9f;
        Frames(1);
        const float first = row.Vertical ? t.WorldPosition().y : t.WorldPosition().z;
        EXPECT_LT(first, row.Vertical ? row.Start.y : row.Start.z) << "a gate starts downward or toward -z";
        // Once it has turned back at the lower bound, it keeps between the two; a bot gate
        // spawned above 0 comes down into them first.
        bool turned = false;
        // 900 frames are 15 s, or 22.5 units of travel at speed 1.5. The widest swing is 2.5 each
        // way, so each gate meets both bounds several times.
        for (int i = 0; i < 900; ++i) {
            Frames(1);
            const float at = row.Vertical ? t.WorldPosition().y : t.WorldPosition().z;
            turned = turned || at <= row.Low;
            low = std::min(low, at);
            if (turned) high = std::max(high, at);
        }
        // The turn comes after the move, so a gate may end a frame just outside: the bound at 3.0
        // can be passed down to about 2.975. The extra 1% is for rounding.
        EXPECT_NEAR(low, row.Low, step * 1.01f);
        EXPECT_NEAR(high, row.High, step * 1.01f);
        EXPECT_EQ(t.WorldPosition().x, -1.5f);
        scene->Remove(gate.Object());
    }
}

TEST_F(BoostsControllerTest, ADuplicatorAddsValueMinusOneCopiesOfTheBallOnce) {
    for (int value : {2, 4}) {
        for (bool big : {false, true}) {
            // SlideMode::NONE keeps the gate still, and this place is high above and beside the
            // field, away from the towers.
            BoostsController& gate = Gate(false, BoostMode::DUPLICATOR, value, SlideMode::NONE, {-1.5f, 30.0f, 20.0f});
            engine::SceneObject& ball = Ball({-1.6f, 30.0f, 20.0f}, {-9.0f, 1.0f, 0.5f}, big ? 5.0f : 2.5f, big);
            ball.GetComponent<engine::RigidBody>()->UseGravity = false;
            const size_t before = Balls().size();
            gate.TriggerLeave(ColliderOf(ball));
            gate.TriggerLeave(ColliderOf(ball)); // the gate has acted: it is gone for every ball
            const auto balls = Balls();
            // The first ball stays and is already in the count, so a gate of 4 adds 3.
            ASSERT_EQ(balls.size(), before + static_cast<size_t>(value - 1));
            // The search lists the copies after the balls that were there before, so they start at
            // this index.
            for (size_t i = before; i < balls.size(); ++i) {
                engine::SceneObject& copy = *balls[i];
                EXPECT_EQ(copy.GetComponent<engine::RigidBody>()->Velocity, engine::Vec3(-9.0f, 1.0f, 0.5f));
                EXPECT_EQ(copy.GetComponent<BallController>()->Weight, big ? 5.0f : 2.5f);
                EXPECT_EQ(copy.GetComponent<BallController>()->IsSpecial, big);
                EXPECT_EQ(copy.transform.LocalScale(), ball.transform.LocalScale());
                const engine::Vec3 offset = copy.transform.WorldPosition() - ball.transform.WorldPosition();
                // Copies are scattered only across the flight, up to 0.5 in y and z, and never
                // ahead or behind in x.
                EXPECT_EQ(offset.x, 0.0f);
                EXPECT_LE(std::abs(offset.y), 0.5f);
                EXPECT_LE(std::abs(offset.z), 0.5f);
            }
            EXPECT_TRUE(gate.Object().IsRemoved());
            for (engine::SceneObject* b : Balls()) scene->Remove(*b);
            Frames(1); // the removed balls and gate go at the end of the frame
            EXPECT_TRUE(Balls().empty());
        }
    }
    // Two values times two sizes make four gates, each vibrating once; the repeated calls add
    // nothing.
    EXPECT_EQ(engine::AudioLog::Vibrations(), 4);
    // Copies made by a gate are not counted as shots.
    EXPECT_EQ(player->CountShotPlayer, 0);
}

TEST_F(BoostsControllerTest, ABallFlyingThroughTheOtherSidesGateIsCopiedAndTheCopiesFindNoGate) {
    BoostsController& gate = Gate(true, BoostMode::DUPLICATOR, 3, SlideMode::NONE, {-1.5f, 30.0f, 20.0f});
    const engine::ObjectHandle handle = gate.Object().Handle();
    // At 10 units a second the ball covers the 1.5 to the gate in 0.15 s, about 9 frames, so 30
    // frames take it well through. Without gravity it stays level with the gate.
    Ball({0.0f, 30.0f, 20.0f}, {-10.0f, 0.0f, 0.0f}, 2.5f, false).GetComponent<engine::RigidBody>()->UseGravity = false;
    Frames(30);
    EXPECT_FALSE(handle.IsAlive());
    // One ball and two copies; a copy setting off the gate again would make more.
    EXPECT_EQ(Balls().size(), 3u);
    EXPECT_EQ(engine::AudioLog::Vibrations(), 1);
}

TEST_F(BoostsControllerTest, OnlyFlyingBallsCountAndOtherKindsDoWhatTheirLabelsSay) {
    BoostsController& gate = Gate(false, BoostMode::ADDITIONAL, 3, SlideMode::NONE, {-1.5f, 30.0f, 20.0f});
    EXPECT_EQ(gate.Object().Find("Text")->GetComponent<engine::WorldText>()->Text, "-3");
    engine::SceneObject& counted = Ball({-1.5f, 30.0f, 20.0f}, {}, 2.5f, false);
    // A ball with this tag has already been counted by a tower. The gate ignores it and stays in
    // place, ready for the flying ball below.
    counted.SetTag("CannonBallEntered");
    gate.TriggerLeave(ColliderOf(counted));
    EXPECT_FALSE(gate.Object().IsRemoved());
    EXPECT_EQ(engine::AudioLog::Vibrations(), 0);

    SetFloors(*playerTower, 4); // 22.5 received
    DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 4.0f});
    gate.TriggerLeave(ColliderOf(Ball({-1.5f, 30.0f, 20.0f}, {}, 2.5f, false)));
    // The gate takes off 3 * 2.5 = 7.5, leaving 22.5 - 7.5 = 15.
    EXPECT_EQ(playerTower->WeightBalls, 15.0f);
    // 15 received is three floors of 5, and the top sinks 0.25 a floor, so it rises back to 0.75
    // below its start without a frame being run.
    EXPECT_FLOAT_EQ(playerTower->TowerTopStartPosition.y - playerTower->TowerTop->transform.WorldPosition().y, 0.75f);

    BoostsController& special = Gate(false, BoostMode::SPECIAL, 0, SlideMode::NONE, {-1.5f, 30.0f, 25.0f});
    EXPECT_EQ(special.Object().Find("Text")->GetComponent<engine::WorldText>()->Text, "Bigger");
    // Read before the ball is spawned, so the one extra found below is that ball itself: this gate
    // adds no copy, yet it is used up.
    const size_t before = Balls().size();
    special.TriggerLeave(ColliderOf(Ball({-1.5f, 30.0f, 25.0f}, {}, 2.5f, false)));
    EXPECT_EQ(Balls().size(), before + 1);
    EXPECT_TRUE(special.Object().IsRemoved());
    // One each for the ADDITIONAL and the SPECIAL gate; the ignored ball gave none.
    EXPECT_EQ(engine::AudioLog::Vibrations(), 2);
}

} // namespace
