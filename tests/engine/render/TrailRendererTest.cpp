// Trails are sampled by the engine's frame, drawn or not: their history is the same in a
// headless run, and it never bridges a gap (a hidden or disabled trail, a teleport).
#include "engine/StandardSteps.h"
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace {

constexpr float Dt = FrameDt;

// Flies along +x at 6 units a second.
struct Flyer : engine::ComponentBase<Flyer> {
    // Moves 0.1 units a frame at 60 frames a second and leaves y alone, which the tests on order
    // and on the spawned copy rely on.
    void Update() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + engine::Vec3(6.0f * Dt, 0, 0)); }
};

// Gives each test a newly loaded scene with one flying ball that leaves a trail of 0.25 s.
class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::StandardSteps::Use(); // no render step: a headless run
        engine::SceneManager::Register("trail", [](engine::Scene& s) {
            auto& ball = s.CreateObject("Ball");
            ball.AddComponent<Flyer>();
            ball.AddComponent<engine::TrailRenderer>().Time = 0.25f;
        });
        engine::SceneManager::LoadNow("trail");
        // Looked up after the load, because the builder's own `ball` is a local that hides this
        // member.
        ball = engine::SceneManager::Active()->FindRoot("Ball");
        trail = ball->GetComponent<engine::TrailRenderer>();
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    engine::SceneObject* ball = nullptr;
    engine::TrailRenderer* trail = nullptr;
};

// Sixty frames are one second, four times the trail's length, so samples must have been dropped as
// well as added.
TEST_F(TrailRendererTest, HeadlessFramesKeepTheLastTimeSecondsNewestFirst) {
    Frames(60);
    const auto& samples = trail->Samples();
    ASSERT_GE(samples.size(), 2u);
    // The newest sample matches where the ball is now, so sampling has to come after the frame's
    // Update; taken before it, the sample would lag by 0.1 units.
    EXPECT_FLOAT_EQ(samples.front().Position.x, ball->transform.WorldPosition().x);
    EXPECT_DOUBLE_EQ(samples.front().Time, engine::Time::GameTime());
    EXPECT_LE(engine::Time::GameTime() - samples.back().Time, 0.25 + 1e-9);
    // One sample a frame over the trail's length: 0.25 s at 60 frames a second (the
    // sample exactly 0.25 s old may round either way).
    EXPECT_NEAR(static_cast<double>(samples.size()), 15.5, 0.5);
    // The ball only moves towards +x, so a strictly falling x proves the order and rules out
    // repeated samples.
    for (size_t i = 1; i < samples.size(); ++i) EXPECT_LT(samples[i].Position.x, samples[i - 1].Position.x);
}

TEST_F(TrailRendererTest, AGapStartsTheTrailAfresh) {
    struct Case {
        const char* name;
        // `open` starts the gap and `close` ends it. A teleport is over at once, so its `close`
        // does nothing.
        void (*open)(engine::SceneObject&, engine::TrailRenderer&);
        void (*close)(engine::SceneObject&, engine::TrailRenderer&);
    };
    const Case cases[] = {
        {"hidden object", [](engine::SceneObject& o, engine::TrailRenderer&) { o.SetActive(false); },
         [](engine::SceneObject& o, engine::TrailRenderer&) { o.SetActive(true); }},
        {"disabled trail", [](engine::SceneObject&, engine::TrailRenderer& t) { t.Enabled = false; },
         [](engine::SceneObject&, engine::TrailRenderer& t) { t.Enabled = true; }},
        {"teleport", [](engine::SceneObject& o, engine::TrailRenderer&) { o.transform.SetLocalPosition({100.0f, 0.0f, 0.0f}); },
         [](engine::SceneObject&, engine::TrailRenderer&) {}},
    };
    // The cases run one after another on the same ball, and the 30 frames (0.5 s) refill the trail
    // before each gap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(30);
        ASSERT_GT(trail->Samples().size(), 2u);
        const double before = engine::Time::GameTime();
        c.open(*ball, *trail);
        // The gap lasts a single frame, far less than the trail's 0.25 s. Old samples cannot have
        // aged out by the check, so they are gone only if the gap itself cleared them.
        Frames(1);
        c.close(*ball, *trail);
        Frames(1);
        // Nothing from before the gap is left to draw a ribbon across it.
        ASSERT_FALSE(trail->Samples().empty());
        // The last sample is the oldest, so this one comparison covers the whole list. It is
        // strict because a sample taken at `before` itself belongs to the time before the gap.
        EXPECT_GT(trail->Samples().back().Time, before);
    }
}

// The original flies at y = 0 and the copy at y = 5, so a sample copied along with the component
// would show up by its height.
TEST_F(TrailRendererTest, ASpawnedCopyStartsItsOwnHistory) {
    Frames(30);
    engine::SceneObject& copy = engine::SceneManager::Active()->Spawn(*ball, {0.0f, 5.0f, 0.0f}, engine::QuatIdentity);
    Frames(1);
    const auto& samples = copy.GetComponent<engine::TrailRenderer>()->Samples();
    ASSERT_FALSE(samples.empty());
    for (const auto& s : samples) EXPECT_FLOAT_EQ(s.Position.y, 5.0f);
}

TEST_F(TrailRendererTest, OnlyTrailsShownOffTheScreensAreSampled) {
    engine::Scene& scene = *engine::SceneManager::Active();
    // Puts the trail on a child, so that being hidden or on a canvas has to be found through the
    // parent and not on the trail's own object.
    const auto trailUnder = [&](engine::SceneObject& parent) -> engine::TrailRenderer& {
        return parent.AddChild("Trail").AddComponent<engine::TrailRenderer>();
    };
    engine::TrailRenderer& shown = trailUnder(scene.CreateObject("Shown"));
    engine::SceneObject& hidden = scene.CreateObject("Hidden");
    engine::TrailRenderer& underHidden = trailUnder(hidden);
    hidden.SetActive(false);
    engine::SceneObject& screen = scene.CreateObject("Screen");
    screen.AddComponent<engine::Canvas>();
    engine::TrailRenderer& onScreen = trailUnder(screen);
    // Made on its own and never added to the scene, so the frames must not reach its trail.
    engine::SceneObject outside("Template");
    engine::TrailRenderer& ofTemplate = trailUnder(outside);
    engine::SceneObject& gone = scene.CreateObject("Gone");
    // The returned trail is not kept, since its object is removed at once; the frames below only
    // have to run with it gone.
    trailUnder(gone);
    scene.Remove(gone);

    Frames(2);
    EXPECT_FALSE(shown.Samples().empty());
    EXPECT_TRUE(underHidden.Samples().empty());
    EXPECT_TRUE(onScreen.Samples().empty());
    EXPECT_TRUE(ofTemplate.Samples().empty());
}

} // namespace
