// Scene semantics: lifecycle order, spawn as a deep copy, tags, removal and reloads.
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One list shared by every component below, so its order shows how calls on different objects
// interleave. SetUp empties it, and a test may empty it again to look at a single stretch.
std::vector<std::string> events;

struct Probe : engine::ComponentBase<Probe> {
    std::string label;
    int value = 0;
    // The value is logged along with the label so that a test can tell whether the fields were
    // already filled in when Create ran.
    void Create() override { events.push_back("create " + label + " " + std::to_string(value)); }
    void Start() override { events.push_back("start " + label); }
    void Update() override { events.push_back("update " + label); }
};

struct Reloader : engine::ComponentBase<Reloader> {
    void Update() override {
        // Asks again on every update, so each frame of this scene ends in another reload. The
        // event below shows that the request returns and the old component carries on.
        engine::SceneManager::RequestLoad("reloading");
        events.push_back("after request");
    }
};

// Updates and resumes a routine that marks every frame, on demand.
struct Stepper : engine::ComponentBase<Stepper> {
    std::string label;
    void Update() override { events.push_back("update " + label); }
    // The wait comes before the mark, so nothing is logged at the start: Marking(3) logs in each
    // of the three following frames and then ends.
    engine::Routine Marking(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
            events.push_back("resume " + label);
        }
    }
    void Begin(int frames) { StartRoutine(Marking(frames)); }
};

// Update comes from a class on the way down, not the final one.
struct UpdatesAsItsBase : engine::ComponentKind<UpdatesAsItsBase> {
    void Update() override { events.push_back("update inherited"); }
};
// Has no Update of its own, so it is updated only if the engine notices the one it inherits.
struct Inheriting : engine::ComponentBase<Inheriting, UpdatesAsItsBase> {};
// Overrides nothing at any level, the counterpart for which HasUpdate must be false.
struct Still : engine::ComponentBase<Still> {};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        engine::EngineContext::Get().Reset();
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
};

TEST_F(SceneTest, CreateWaitsForTheWholeBuildThenStartAndUpdateRunInCreationOrder) {
    engine::SceneManager::Register("order", [](engine::Scene& s) {
        auto& a = s.CreateObject("a");
        a.AddComponent<Probe>().label = "a";
        // Logged after the component was added but before the builder returns. Had Create run
        // inside AddComponent, "create a" would come first, and without its label, which is set
        // only afterwards.
        events.push_back("built a");
        s.CreateObject("b").AddComponent<Probe>().label = "b";
    });
    engine::SceneManager::LoadNow("order");
    engine::Engine::Frame(1.0f / 60);
    const std::vector<std::string> expected = {"built a", "create a 0", "create b 0", "start a",
                                               "start b", "update a", "update b"};
    EXPECT_EQ(events, expected);
}

// The scene keeps short lists of what to start, update and resume; each stays in
// creation order, whatever order its components were started in or began their routines.
TEST_F(SceneTest, UpdatesAndRoutinesRunInCreationOrderWhateverOrderTheyBeganIn) {
    engine::SceneManager::Register("lists", [](engine::Scene& s) {
        for (const char* name : {"a", "b", "c"}) s.CreateObject(name).AddComponent<Stepper>().label = name;
        s.CreateObject("i").AddComponent<Inheriting>();
        s.CreateObject("s").AddComponent<Still>();
    });
    engine::SceneManager::LoadNow("lists");
    engine::Scene& scene = *engine::SceneManager::Active();
    const auto stepper = [&](const char* name) -> Stepper& { return *scene.FindRoot(name)->GetComponent<Stepper>(); };
    // Empties the list first and returns a copy, so each result holds the events of exactly one
    // frame.
    const auto frame = [] {
        events.clear();
        engine::Engine::Frame(1.0f / 60);
        return events;
    };
    EXPECT_TRUE(scene.FindRoot("i")->GetComponent<Inheriting>()->HasUpdate());
    EXPECT_FALSE(scene.FindRoot("s")->GetComponent<Still>()->HasUpdate());

    // Disabled before its first frame, so b and c are started a frame earlier than a.
    stepper("a").Enabled = false;
    EXPECT_EQ(frame(), (std::vector<std::string>{"update b", "update c", "update inherited"}));
    stepper("a").Enabled = true; // starts last, updates first
    EXPECT_EQ(frame(), (std::vector<std::string>{"update a", "update b", "update c", "update inherited"}));

    // With every update silenced, only resumes are left in the log. It also shows that a routine
    // runs on while its component is disabled.
    for (const char* name : {"a", "b", "c"}) stepper(name).Enabled = false;
    scene.FindRoot("i")->SetActive(false);
    // c resumes in the next three frames, b joins in the second and a in the third, each for one
    // frame. By the fourth frame all three have ended, so that one is empty.
    stepper("c").Begin(3);
    EXPECT_EQ(frame(), (std::vector<std::string>{"resume c"}));
    stepper("b").Begin(1); // begun later, resumed before c
    EXPECT_EQ(frame(), (std::vector<std::string>{"resume b", "resume c"}));
    stepper("a").Begin(1);
    EXPECT_EQ(frame(), (std::vector<std::string>{"resume a", "resume c"}));
    EXPECT_TRUE(frame().empty()) << "every routine has ended";
    // Both had dropped out of the resuming components, and they return in the opposite order to
    // their creation. Creation order must still win.
    stepper("c").Begin(1);
    stepper("a").Begin(1); // a holder again, in its place
    EXPECT_EQ(frame(), (std::vector<std::string>{"resume a", "resume c"}));
}

TEST_F(SceneTest, SpawnCopiesEveryValueThenRunsCreateOnTheCopy) {
    engine::SceneManager::Register("spawn", [](engine::Scene& s) { s.CreateObject("root"); });
    engine::SceneManager::LoadNow("spawn");
    engine::Scene& scene = *engine::SceneManager::Active();

    // Belongs to no scene, so it is found by no lookup and stays unchanged by what happens to its
    // copies.
    engine::SceneObject prefab("Ball");
    prefab.SetTag("CannonBall");
    auto& probe = prefab.AddComponent<Probe>();
    probe.label = "ball";
    prefab.AddChild("Trail");
    probe.value = 7; // a template changed before spawning: the copy sees it
    EXPECT_TRUE(events.empty()) << "a template runs no Create";

    auto& copy = scene.Spawn(prefab, {1, 2, 3}, engine::Euler::ToQuat({0, 90, 0}));
    // Checked before any frame has run, so Create must happen inside Spawn and after the fields
    // were copied, or the value would be 0.
    EXPECT_EQ(events, std::vector<std::string>{"create ball 7"});
    EXPECT_EQ(copy.Tag(), "CannonBall");
    EXPECT_NE(copy.Find("Trail"), nullptr);
    EXPECT_EQ(copy.transform.WorldPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(scene.FindObjectsWithTag("CannonBall").size(), 1u);

    scene.Remove(copy);
    EXPECT_TRUE(scene.FindObjectsWithTag("CannonBall").empty()) << "a removed object leaves the tag list";
    EXPECT_NE(scene.FindRoot("Ball"), nullptr) << "but stays until the end of the frame";
    // The copy is destroyed at the end of this frame and its reference dangles from then on, which
    // is why the last check looks it up by name.
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(scene.FindRoot("Ball"), nullptr);
}

// The scene keeps what FindObjectsWithTag found: every change of what it would find, or
// of the order it would find it in, is seen by the next call.
TEST_F(SceneTest, FindObjectsWithTagSeesEveryChangeOfTheTree) {
    engine::SceneManager::Register("tags", [](engine::Scene& s) {
        s.CreateObject("first").SetTag("T");
        s.CreateObject("second").AddChild("inner").SetTag("T");
    });
    engine::SceneManager::LoadNow("tags");
    engine::Scene& scene = *engine::SceneManager::Active();
    const auto names = [&] {
        std::vector<std::string> found;
        for (const engine::SceneObject* o : scene.FindObjectsWithTag("T")) found.push_back(o->Name);
        return found;
    };
    engine::SceneObject prefab("copy");
    prefab.SetTag("T");

    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> found;
    };
    const std::vector<Step> steps = {
        {"none", [] {}, {"first", "inner"}},
        {"moved under a later object", [&] { scene.FindRoot("first")->SetParent(scene.FindRoot("second")); },
         {"inner", "first"}},
        {"spawned", [&] { scene.Spawn(prefab); }, {"inner", "first", "copy"}},
        {"child added and tagged", [&] { scene.FindRoot("copy")->AddChild("late").SetTag("T"); },
         {"inner", "first", "copy", "late"}},
        {"tag taken off", [&] { scene.FindPath("second/inner")->SetTag("Untagged"); }, {"first", "copy", "late"}},
        {"template's tag", [&] { prefab.SetTag("Other"); }, {"first", "copy", "late"}},
        {"removed", [&] { scene.Remove(*scene.FindRoot("copy")); }, {"first"}},
        {"collected", [] { engine::Engine::Frame(1.0f / 60); }, {"first"}},
        {"spawned after", [&] { scene.Spawn(*scene.FindPath("second/first")); }, {"first", "first"}},
        {"renamed", [&] { scene.Roots().back()->Name = "last"; }, {"first", "last"}},
        // The moved object has another tag; the tagged one below it moves with it.
        {"untagged parent moved under a later object", [&] { scene.FindRoot("second")->SetParent(scene.FindRoot("last")); },
         {"last", "first"}},
        {"tagged object's parent removed", [&] { scene.Remove(*scene.FindPath("last/second")); }, {"last"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        names(); // kept from here
        step.apply();
        EXPECT_EQ(names(), step.found);
    }
}

TEST_F(SceneTest, InactiveObjectsAreNotUpdated) {
    engine::SceneManager::Register("inactive", [](engine::Scene& s) {
        auto& parent = s.CreateObject("parent");
        parent.AddChild("child").AddComponent<Probe>().label = "child";
        // Only the parent is switched off; the child's own flag is untouched. Create still runs
        // once the build is done, but neither Start nor Update does.
        parent.SetActive(false);
    });
    engine::SceneManager::LoadNow("inactive");
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(events, std::vector<std::string>{"create child 0"});
}

// Activates, in its Start, the objects it names.
struct Waker : engine::ComponentBase<Waker> {
    std::vector<std::string> targets;
    void Start() override {
        events.push_back("start waker");
        for (const std::string& path : targets) Object().OwnerScene()->FindPath(path)->SetActive(true);
    }
};

// Start passes look again at a component left waiting only once what held it back could
// have changed; each case must start exactly when a pass over every component would.
TEST_F(SceneTest, AWaitingComponentStartsInTheFirstFrameAfterWhatHeldItBackChanged) {
    engine::SceneManager::Register("waiting", [](engine::Scene& s) {
        const auto probe = [](engine::SceneObject& o, const char* label) -> Probe& {
            Probe& p = o.AddComponent<Probe>();
            p.label = label;
            return p;
        };
        auto& early = s.CreateObject("early"); // activated by the waker, which comes later
        probe(early.AddChild("deep"), "early");
        early.SetActive(false);
        s.CreateObject("waker").AddComponent<Waker>().targets = {"early", "late"};
        auto& late = s.CreateObject("late");
        probe(late, "late");
        late.SetActive(false);
        auto& hidden = s.CreateObject("hidden");
        probe(hidden.AddChild("shown"), "shown");
        probe(hidden.AddChild("moved"), "moved");
        hidden.SetActive(false);
        probe(s.CreateObject("off"), "off").Enabled = false;
        auto& both = s.CreateObject("both");
        probe(both, "both").Enabled = false;
        both.SetActive(false);
    });
    engine::SceneManager::LoadNow("waiting");
    engine::Scene& scene = *engine::SceneManager::Active();
    const auto probe = [&](const char* path) -> Probe& { return *scene.FindPath(path)->GetComponent<Probe>(); };
    const auto starts = [] {
        events.clear();
        engine::Engine::Frame(1.0f / 60);
        std::vector<std::string> started;
        for (const std::string& e : events)
            if (e.rfind("start ", 0) == 0) started.push_back(e.substr(6));
        return started;
    };
    using Names = std::vector<std::string>;
    // The later object woken by a Start starts in the same pass, the earlier one next frame.
    EXPECT_EQ(starts(), (Names{"waker", "late"}));
    EXPECT_EQ(starts(), (Names{"early"}));
    EXPECT_TRUE(starts().empty());

    probe("both").Enabled = true; // still inactive
    EXPECT_TRUE(starts().empty());
    probe("off").Enabled = true;
    EXPECT_EQ(starts(), (Names{"off"}));

    scene.FindPath("hidden/moved")->SetParent(nullptr);
    EXPECT_EQ(starts(), (Names{"moved"}));
    EXPECT_TRUE(scene.FindRoot("moved")->ActiveInHierarchy());
    EXPECT_FALSE(scene.FindPath("hidden/shown")->ActiveInHierarchy());

    // A spawn lists new components; the ones waiting still wait.
    scene.Spawn(*scene.FindRoot("off"));
    EXPECT_EQ(starts(), (Names{"off"}));
    scene.FindRoot("hidden")->SetActive(true);
    scene.FindRoot("both")->SetActive(true);
    EXPECT_TRUE(scene.FindPath("hidden/shown")->ActiveInHierarchy());
    EXPECT_EQ(starts(), (Names{"shown", "both"}));
}

TEST_F(SceneTest, AReloadAskedForMidFrameHappensAtTheFrameEnd) {
    static int builds = 0;
    // The counter is static, so the builder can use it without a capture, and it has to be set
    // back in case the test runs more than once in a process.
    builds = 0;
    engine::SceneManager::Register("reloading", [](engine::Scene& s) {
        ++builds;
        s.CreateObject("r").AddComponent<Reloader>();
        s.CreateObject("p").AddComponent<Probe>().label = "p";
    });
    engine::SceneManager::LoadNow("reloading");
    // Drops the "create p 0" of the first build, so the one expected below can only come from the
    // second.
    events.clear();
    engine::Engine::Frame(1.0f / 60);
    // The rest of the frame still ran on the old scene, then the new one was built.
    const std::vector<std::string> expected = {"start p", "after request", "update p", "create p 0"};
    // No second "start p" appears, because the new scene has been built but has not had a frame
    // yet.
    EXPECT_EQ(events, expected);
    // One build from LoadNow and one from the request made during the frame.
    EXPECT_EQ(builds, 2);
}

} // namespace
