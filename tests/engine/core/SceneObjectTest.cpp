// SceneObject::SetParent: the moves it refuses leave the tree as it was; an accepted move
// brings the object into its new parent's scene (or out of it) and keeps its world pose.
#include "engine/core/SceneObject.h"

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vec3;

// Counts its lifecycle calls.
struct Lifecycle : engine::ComponentBase<Lifecycle> {
    int Created = 0, Attaches = 0, Detaches = 0;
    void Create() override { ++Created; }
    void Attached() override { ++Attaches; }
    void Detached() override { ++Detaches; }
};

// Each test starts from a freshly loaded scene with two roots, Root holding Child holding
// Grandchild, and Other without children. The tests also build templates, which are SceneObjects
// made directly and owned by the test instead of a scene.
class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::Log::SetEcho(false);
        engine::SceneManager::Register("tree", [](engine::Scene& s) {
            s.CreateObject("Root").AddChild("Child").AddChild("Grandchild");
            s.CreateObject("Other");
        });
        engine::SceneManager::LoadNow("tree");
        scene = engine::SceneManager::Active();
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    // The path must exist, as the result is dereferenced unchecked. Paths start at a root's name,
    // so the same object answers to a new path after a move.
    SceneObject& At(const std::string& path) const { return *scene->FindPath(path); }
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& root : scene->Roots()) names.push_back(root->Name);
        return names;
    }
    // Compares addresses, so it tells whether the scene lists this very component and not merely
    // one of the same class.
    bool IsListed(const engine::Component& c) const {
        for (const engine::Component* listed : scene->Components())
            if (listed == &c) return true;
        return false;
    }

    // Borrowed from the scene manager, and valid only from the load in SetUp until the reset in
    // TearDown.
    engine::Scene* scene = nullptr;
};

TEST_F(SceneObjectTest, RefusedMovesLeaveTheTreeAsItWas) {
    // Built on the stack with no scene and no parent, so nothing could hand over its ownership to
    // a new parent.
    SceneObject templateRoot("Template");
    SceneObject& templateChild = templateRoot.AddChild("Part");
    SceneObject& root = At("Root");
    SceneObject& grandchild = At("Root/Child/Grandchild");

    struct Case {
        const char* What;
        SceneObject& Moved;
        SceneObject* NewParent;
    };
    // The cases share one tree and run in turn, so each must leave it untouched for the next. The
    // second and third would make a cycle, and the last asks for a root place while the part has
    // no scene whose roots it could join.
    const Case cases[] = {
        {"a template's root has no owner to take it from", templateRoot, &root},
        {"under itself", root, &root},
        {"under its own grandchild", root, &grandchild},
        {"a template's part to the roots of no scene", templateChild, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_FALSE(c.Moved.SetParent(c.NewParent));
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"Root", "Other"}));
        EXPECT_EQ(root.Children().size(), 1u);
        // The address is compared as well as the path, so a grandchild replaced by a copy would
        // not pass.
        EXPECT_EQ(&At("Root/Child/Grandchild"), &grandchild);
        EXPECT_EQ(templateRoot.Parent(), nullptr);
        EXPECT_EQ(templateRoot.OwnerScene(), nullptr);
        EXPECT_EQ(templateChild.Parent(), &templateRoot);
    }
}

TEST_F(SceneObjectTest, AMoveWithinTheSceneKeepsTheWorldPose) {
    SceneObject& other = At("Other");
    other.transform.SetWorldPosition(Vec3(5.0f, 0.0f, 0.0f));
    SceneObject& child = At("Root/Child");
    // Other stands at x = 5, so after the move the child's local position has to become (-4, 2, 3)
    // for its world position to stay (1, 2, 3). The comparison allows for rounding in that
    // conversion.
    child.transform.SetWorldPosition(Vec3(1.0f, 2.0f, 3.0f));

    ASSERT_TRUE(child.SetParent(&other));
    EXPECT_EQ(&At("Other/Child/Grandchild"), child.Find("Grandchild"));
    EXPECT_TRUE(At("Root").Children().empty());
    EXPECT_LT(glm::length(child.transform.WorldPosition() - Vec3(1.0f, 2.0f, 3.0f)), 1e-5f);

    ASSERT_TRUE(child.SetParent(nullptr));
    // An object moved to the roots goes to the end of the list, behind Other, and not back beside
    // its former parent.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Root", "Other", "Child"}));
    EXPECT_EQ(child.OwnerScene(), scene);
}

TEST_F(SceneObjectTest, APartOfATemplateJoinsTheSceneAndALiveObjectCanLeaveIt) {
    // Held by pointer so that the test can destroy the template at a chosen moment, before the
    // last frame.
    auto templateRoot = std::make_unique<SceneObject>("Template");
    SceneObject& part = templateRoot->AddChild("Part");
    auto& partLife = part.AddComponent<Lifecycle>();
    auto& innerLife = part.AddChild("Inner").AddComponent<Lifecycle>();

    // Moving the part brings its whole subtree along. Attached and Create have run once on both
    // components by the time SetParent returns, with no frame in between.
    ASSERT_TRUE(part.SetParent(&At("Other")));
    EXPECT_EQ(part.OwnerScene(), scene);
    EXPECT_EQ(At("Other/Part/Inner").OwnerScene(), scene);
    EXPECT_TRUE(templateRoot->Children().empty());
    for (const Lifecycle* life : {&partLife, &innerLife}) {
        EXPECT_TRUE(IsListed(*life));
        EXPECT_EQ(life->Attaches, 1);
        EXPECT_EQ(life->Created, 1);
    }

    // Back into the template: off the scene's lists, and gone with the template.
    ASSERT_TRUE(part.SetParent(templateRoot.get()));
    EXPECT_EQ(part.OwnerScene(), nullptr);
    EXPECT_EQ(part.Find("Inner")->OwnerScene(), nullptr);
    EXPECT_EQ(At("Other").Children().size(), 0u);
    for (const Lifecycle* life : {&partLife, &innerLife}) {
        EXPECT_FALSE(IsListed(*life));
        // Leaving the scene reaches the inner object too, and each component hears of it exactly
        // once.
        EXPECT_EQ(life->Detaches, 1);
    }
    templateRoot.reset();
    // The part and its components are destroyed by now, so a scene that still kept a pointer to
    // one of them would touch freed memory in this frame.
    engine::Engine::Frame(1.0f / 60.0f);
}

} // namespace
