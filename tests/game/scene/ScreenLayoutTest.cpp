// The layout that runs only when something changed, and places only what is shown,
// leaves the game exactly where a layout of everything, twice every frame, leaves it:
// one scripted run of the real game (menus, a nickname typed, the screen growing and
// gaining a notch, the search, the tutorial, an autoplayed battle to its end and the
// victory or defeat screen) is played both ways, and every shown rectangle is compared
// after every frame.
#include "../menus/MenuSceneFixture.h"

#include "app/common/AutoPlayer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

#include <iomanip>
#include <sstream>
#include <vector>

namespace {

struct Placed {
    std::string Path;
    float Values[7]; // AnchorShift x, y, then the rectangle's min and max
    bool operator==(const Placed& other) const {
        return Path == other.Path && std::equal(std::begin(Values), std::end(Values), std::begin(other.Values));
    }
};

void Collect(const engine::SceneObject& object, std::vector<Placed>& out) {
    if (!object.ActiveSelf()) return;
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        const engine::Vec3 shift = object.transform.AnchorShift();
        const engine::Rect r = rect->WorldRect();
        out.push_back({object.Path(), {shift.x, shift.y, shift.z, r.Min.x, r.Min.y, r.Max.x, r.Max.y}});
    }
    for (const auto& child : object.Children()) Collect(*child, out);
}

class ScreenLayoutTest : public MenuSceneFixture {
protected:
    using Frame = std::vector<Placed>;

    void FrameAndRecord(std::vector<Frame>& frames) {
        autoPlayer.BeforeFrame();
        Frames(1);
        Frame shown;
        for (const auto& root : Scene().Roots()) Collect(*root, shown);
        frames.push_back(std::move(shown));
    }

    // The script, recording every frame. `everything`: the layout of every rectangle,
    // shown or not, in the frame's layout, changed or not.
    std::vector<Frame> Play(bool everything) {
        if (everything) {
            engine::Engine::SetPreFrameStep([](float) { engine::UiInput::Process(Scene()); });
            engine::Engine::SetLateStep([](float) {
                engine::UiLayout::ApplyFull(Scene());
                engine::TrailRenderer::RecordAll(Scene(), engine::Time::GameTime(), engine::Time::FrameCount(),
                                                 [](const engine::SceneObject& root) {
                                                     return root.GetComponent<engine::Canvas>() != nullptr;
                                                 });
            });
        }
        std::vector<Frame> frames;
        const auto run = [&](int count) {
            for (int i = 0; i < count; ++i) FrameAndRecord(frames);
        };
        const auto tap = [&](const std::string& path) {
            const engine::Vec2 at = Centre(path);
            engine::Input::QueueTouchDown(0, at);
            engine::Input::QueueTouchUp(0, at);
            FrameAndRecord(frames);
        };
        const auto until = [&](GameState state, int most) {
            for (int i = 0; i < most && DataState::GameState != state; ++i) FrameAndRecord(frames);
            EXPECT_EQ(DataState::GameState, state) << "the script lost its way";
        };

        run(3);
        tap("MainMenu/SettingsButton");
        run(20);
        tap("MainMenu/SettingsButton");
        run(5);
        tap("MainMenu/PseudoField");
        if (engine::InputField* field = engine::InputField::Focused()) field->SetText("WWWWWWWWWWWWWWWW");
        run(3);
        engine::Screen::SetSize(1080.0f, 2340.0f);
        run(3);
        engine::Screen::SetInsets({0.0f, 0.0f, 40.0f, 120.0f});
        run(3);
        tap("MainMenu/PlayButton");
        until(GameState::TUTORIAL, 60 * 10);
        tap("TutorialMenu");
        until(GameState::IS_ENDING, 60 * 120);
        run(60 * 5);
        return frames;
    }

    sinkshot::AutoPlayer autoPlayer;
};

TEST_F(ScreenLayoutTest, AGamePlacedOnlyWhenChangedIsPlacedAsByALayoutOfEverythingEachFrame) {
    const std::vector<Frame> changed = Play(false);
    // The same game again, from the same start.
    TearDown();
    store = engine::MemorySettingsStore{};
    autoPlayer = sinkshot::AutoPlayer{};
    SetUp();
    const std::vector<Frame> everything = Play(true);

    ASSERT_EQ(changed.size(), everything.size());
    for (size_t f = 0; f < changed.size(); ++f) {
        if (changed[f] == everything[f]) continue;
        std::ostringstream where;
        where << "frame " << f + 1 << ": ";
        const Frame& a = changed[f];
        const Frame& b = everything[f];
        if (a.size() != b.size()) where << a.size() << " shown rectangles instead of " << b.size();
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (!(a[i] == b[i])) {
                where << std::setprecision(9) << b[i].Path << " at (" << a[i].Values[3] << ", " << a[i].Values[4]
                      << ") instead of (" << b[i].Values[3] << ", " << b[i].Values[4] << ")";
                break;
            }
        FAIL() << where.str();
    }
}

} // namespace
