// The layout places only what changed since it last ran, yet every rectangle ends where
// a full layout of everything puts it, whatever changed: a rectangle's values, its
// transform, its parent, its children, the screen, a canvas, an activation.
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vec2;

SceneObject& Screen(engine::Scene& scene, const std::string& name) {
    SceneObject& screen = scene.CreateObject(name);
    screen.AddComponent<engine::Canvas>();
    auto& rect = screen.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return screen;
}

SceneObject& Rect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

struct Placed {
    std::string Path;
    bool Shown;
    engine::Vec3 AnchorShift;
    engine::Rect World;
};

void Collect(const SceneObject& object, bool shown, std::vector<Placed>& out) {
    shown = shown && object.ActiveSelf();
    if (const auto* rect = object.GetComponent<engine::RectTransform>())
        out.push_back({object.Path(), shown, object.transform.AnchorShift(), rect->WorldRect()});
    for (const auto& child : object.Children()) Collect(*child, shown, out);
}

// Every rectangle of the scene, shown or hidden, as the last layout left it.
std::vector<Placed> Placements(const engine::Scene& scene) {
    std::vector<Placed> out;
    for (const auto& root : scene.Roots()) Collect(*root, true, out);
    return out;
}

bool SamePlace(const Placed& a, const Placed& b) {
    return a.Path == b.Path && a.Shown == b.Shown && a.AnchorShift == b.AnchorShift && a.World.Min == b.World.Min &&
           a.World.Max == b.World.Max;
}

// The placement that Apply left, compared bit for bit with a full layout's.
::testing::AssertionResult MatchesFullLayout(engine::Scene& scene) {
    const std::vector<Placed> applied = Placements(scene);
    engine::UiLayout::ApplyFull(scene);
    const std::vector<Placed> full = Placements(scene);
    if (applied.size() != full.size()) return ::testing::AssertionFailure() << "rectangles differ in number";
    for (size_t i = 0; i < full.size(); ++i)
        if (!SamePlace(applied[i], full[i]))
            return ::testing::AssertionFailure() << std::setprecision(9) << full[i].Path << " is at ("
                                                 << applied[i].World.Min.x << ", " << applied[i].World.Min.y
                                                 << ") instead of (" << full[i].World.Min.x << ", "
                                                 << full[i].World.Min.y << ")";
    return ::testing::AssertionSuccess();
}

// A screen with a panel, a label with an icon inside it, and a hidden page with a
// button; a second screen.
class UiLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::SceneManager::Register("ui", [](engine::Scene& s) {
            SceneObject& screen = Screen(s, "Screen");
            SceneObject& panel = Rect(screen, "Panel", {0.5f, 0.5f}, {10.0f, 20.0f}, {600.0f, 400.0f});
            SceneObject& label = Rect(panel, "Label", {0.0f, 1.0f}, {30.7f, -40.3f}, {200.3f, 60.1f});
            Rect(label, "Icon", {1.0f, 0.5f}, {20.3f, 0.7f}, {40.1f, 40.9f});
            SceneObject& page = Rect(screen, "Page", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1500.0f});
            Rect(page, "Button", {1.0f, 0.0f}, {-100.0f, 100.0f}, {150.0f, 90.0f});
            page.SetActive(false);
            Screen(s, "Other");
        });
        Reload();
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    void Reload() {
        engine::SceneManager::LoadNow("ui");
        scene = engine::SceneManager::Active();
        engine::UiLayout::Apply(*scene);
    }
    SceneObject& At(const std::string& path) { return *scene->FindPath(path); }
    engine::RectTransform& RectAt(const std::string& path) { return *At(path).GetComponent<engine::RectTransform>(); }

    engine::Scene* scene = nullptr;
};

TEST_F(UiLayoutTest, EveryKindOfChangeIsPlacedAsAFullLayoutPlacesIt) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"anchor min", [this] { RectAt("Screen/Panel").SetAnchorMin({0.2f, 0.1f}); }},
        {"anchor max", [this] { RectAt("Screen/Panel").SetAnchorMax({0.7f, 0.9f}); }},
        {"pivot", [this] { RectAt("Screen/Panel").SetPivot({0.0f, 1.0f}); }},
        {"size", [this] { RectAt("Screen/Panel/Label").SetSizeDelta({320.0f, 80.0f}); }},
        {"position", [this] { RectAt("Screen/Panel").SetAnchoredPosition({-70.0f, 5.0f}); }},
        {"world position", [this] { At("Screen/Panel/Label").transform.SetWorldPosition({300.0f, 700.0f, 0.0f}); }},
        {"rotation", [this] { At("Screen/Panel").transform.SetLocalEulerAngles({0, 0, 30}); }},
        {"scale", [this] { At("Screen/Panel").transform.SetLocalScale({1.5f, 0.5f, 1.0f}); }},
        {"screen size", [] { engine::Screen::SetSize(1080.0f, 2340.0f); }},
        {"safe area", [] { engine::Screen::SetInsets({10.0f, 20.0f, 30.0f, 90.0f}); }},
        {"canvas ignores the safe area",
         [this] {
             engine::Screen::SetInsets({10.0f, 20.0f, 30.0f, 90.0f});
             engine::UiLayout::Apply(*scene);
             At("Screen").GetComponent<engine::Canvas>()->SetSafeAreaAware(false);
         }},
        {"new parent", [this] { At("Screen/Panel/Label").SetParent(&At("Other"), false); }},
        {"moved in from off the screens",
         [this] {
             SceneObject& loose = scene->CreateObject("Loose");
             Rect(loose, "Inner", {0.5f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f});
             engine::UiLayout::Apply(*scene);
             loose.SetParent(&At("Screen/Panel"), false);
         }},
        {"new child", [this] { Rect(At("Screen/Panel"), "Badge", {0.0f, 0.0f}, {5.0f, 5.0f}, {30.0f, 30.0f}); }},
        {"copy spawned", [this] { scene->Spawn(At("Screen/Panel/Label"), &At("Other")); }},
        {"rectangle added",
         [this] {
             SceneObject& plain = At("Screen/Panel").AddChild("Plain");
             engine::UiLayout::Apply(*scene);
             plain.AddComponent<engine::RectTransform>();
         }},
        {"shown", [this] { At("Screen/Page").SetActive(true); }},
        // The parent turns while the label is hidden: the icon, placed from the label's
        // matrix, must be placed anew when the label is shown again.
        {"hidden, parent turned, shown",
         [this] {
             At("Screen/Panel/Label").SetActive(false);
             engine::UiLayout::Apply(*scene);
             At("Screen/Panel").transform.SetLocalEulerAngles({0, 0, 37.3f});
             engine::UiLayout::Apply(*scene);
             At("Screen/Panel/Label").SetActive(true);
         }},
        // Changed while its screen is hidden, placed when the screen is shown.
        {"changed while hidden",
         [this] {
             At("Screen").SetActive(false);
             engine::UiLayout::Apply(*scene);
             engine::Screen::SetSize(1080.0f, 2340.0f);
             RectAt("Screen/Panel").SetAnchorMin({0.1f, 0.1f});
             engine::UiLayout::Apply(*scene);
             At("Screen").SetActive(true);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        engine::Screen::SetSize(1080.0f, 1920.0f);
        engine::Screen::SetInsets({});
        Reload();
        const std::vector<Placed> before = Placements(*scene);
        change.apply();
        engine::UiLayout::Apply(*scene);
        const std::vector<Placed> after = Placements(*scene);
        EXPECT_TRUE(MatchesFullLayout(*scene));
        bool moved = before.size() != after.size();
        for (size_t i = 0; !moved && i < after.size(); ++i) moved = !SamePlace(before[i], after[i]);
        EXPECT_TRUE(moved) << "the change moves or shows something";
    }
}

TEST_F(UiLayoutTest, PlacesOnlyWhatChanged) {
    // A value no layout would compute stays where it is as long as it is not placed again.
    const auto plant = [this](const std::string& path) { At(path).transform.SetAnchorShift({1234.0f, 0.0f, 0.0f}); };
    const auto placed = [this](const std::string& path) { return At(path).transform.AnchorShift().x != 1234.0f; };

    plant("Screen/Panel/Label");
    plant("Screen/Page/Button");
    engine::UiLayout::Apply(*scene);
    EXPECT_FALSE(placed("Screen/Panel/Label")) << "nothing changed";
    // Writes of the values already held are no change, nor are changes off the screens.
    RectAt("Screen/Panel").SetSizeDelta(RectAt("Screen/Panel").SizeDelta());
    At("Screen/Panel").transform.SetLocalPosition(At("Screen/Panel").transform.LocalPosition());
    scene->CreateObject("Ball").transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    engine::UiLayout::Apply(*scene);
    EXPECT_FALSE(placed("Screen/Panel/Label"));

    // The hidden page's button moves: it is placed, the label beside it is not.
    RectAt("Screen/Page/Button").SetAnchoredPosition({-90.0f, 100.0f});
    engine::UiLayout::Apply(*scene);
    EXPECT_TRUE(placed("Screen/Page/Button"));
    EXPECT_FALSE(placed("Screen/Panel/Label"));

    // The panel moves: the label below it is placed with it.
    RectAt("Screen/Panel").SetAnchoredPosition({0.0f, 0.0f});
    engine::UiLayout::Apply(*scene);
    EXPECT_TRUE(placed("Screen/Panel/Label"));

    // The screen grows: everything is placed, hidden or not.
    plant("Screen/Panel/Label");
    plant("Screen/Page/Button");
    engine::Screen::SetSize(1080.0f, 2340.0f);
    engine::UiLayout::Apply(*scene);
    EXPECT_TRUE(placed("Screen/Panel/Label"));
    EXPECT_TRUE(placed("Screen/Page/Button"));

    // ApplyTree places a subtree at once, changed or not.
    plant("Screen/Page/Button");
    engine::UiLayout::ApplyTree(At("Screen/Page"));
    EXPECT_TRUE(placed("Screen/Page/Button"));
}

} // namespace
