// Every text the game shows reads on every canvas it ships on: phones 360 CSS px wide at
// 9:16, 9:19.5 and 9:21, and desktop windows of 1280x800 and 1920x1080, where the screens
// are a column centred over the world. Through a whole game (the menus with the settings
// open, the widest nickname a player can type, the search, the tutorial, an autoplayed
// victory, then a defeat to an opponent with the widest name), in every frame, each shown
// label's capitals are at least 12 CSS px tall as the fitter sizes them and the canvas
// scales them (36 reference pixels on a phone), and each label that fits itself to its
// box stays inside it. World labels (the floating scores, the gates' multipliers) are
// measured as projected on the screen.
#include "../menus/MenuSceneFixture.h"
#include "../TowerFloors.h"

#include "app/common/AutoPlayer.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/WorldText.h"
#include "engine/text/DisplayFont.h"
#include "engine/text/FontMetrics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextFit.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"

#include <cmath>
#include <set>
#include <sstream>

namespace {

constexpr float SmallestCapHeightCss = 12.0f;
const std::string WidestName = "WWWWWWWWWWWWWWWW";

// A canvas the game ships on: its size in CSS px, whose aspect sets the screen's as the
// backends set it, and whose letterbox gives the CSS px per reference pixel; and what
// points there (the texts that speak of it differ).
struct Canvas {
    int Width = 0, Height = 0;
    engine::PointerKind Pointer = engine::PointerKind::Touch;
};

class TextSizeLayoutTest : public MenuSceneFixture, public ::testing::WithParamInterface<Canvas> {
protected:
    static float CapHeight(float fontSize) {
        engine::FontMetrics metrics(engine::DisplayFont::Get(), fontSize);
        return metrics.CapHeight();
    }

    void Check(const engine::SceneObject& object) {
        if (!object.ActiveSelf() || object.IsRemoved()) return;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (const auto* field = object.GetComponent<engine::InputField>(); field && field->Enabled && rect) {
            // As the field draws its text: a share of its height, shrunk to its room.
            const engine::Rect box = rect->WorldRect();
            engine::Text typed;
            typed.text = field->GetText().empty() ? field->Placeholder : field->GetText();
            typed.FontSize = box.Size().y * 0.45f;
            typed.ShrinkToFit = true;
            typed.MinFontSize = typed.FontSize * engine::InputField::MinFontScale;
            const engine::FittedText fitted = engine::TextFit::Fit(typed, engine::InputField::TextWidth(box, typed.FontSize));
            Report(object, typed.text, CapHeight(fitted.FontSize));
        } else if (const auto* text = object.GetComponent<engine::Text>(); text && text->Enabled && !text->text.empty() && rect) {
            const float width = rect->WorldRect().Size().x;
            const engine::FittedText fitted = engine::TextFit::Fit(*text, width);
            Report(object, text->text, CapHeight(fitted.FontSize));
            if (text->ShrinkToFit && fitted.Width > width + 0.01f)
                Problem(object, text->text, "is " + std::to_string(fitted.Width) + " px wide in a box of " + std::to_string(width));
        }
        if (const auto* text = object.GetComponent<engine::WorldText>(); text && text->Enabled && !text->Text.empty()) {
            const engine::Camera& camera = *engine::Camera::Main();
            const engine::Vec3 p = camera.WorldToScreenPoint(object.transform.WorldPosition());
            const float tanHalf = std::tan(glm::radians(camera.FieldOfView) * 0.5f);
            const auto* animator = object.GetComponent<engine::Animator>();
            const bool playing = !animator || (!animator->CurrentClip().empty() && animator->ClipTime() >= 0.0);
            if (p.z > 0.0f && playing)
                Report(object, text->Text,
                       text->Size * std::abs(object.transform.LossyScale().y) / (2.0f * p.z * tanHalf) * engine::Screen::Height());
        }
        for (const auto& child : object.Children()) Check(*child);
    }

    void Report(const engine::SceneObject& object, const std::string& text, float capHeight) {
        if (capHeight + 0.01f < smallestCapHeight)
            Problem(object, text, "has capitals " + std::to_string(capHeight) + " px tall");
    }
    // One report per label and kind of fault, with the frame it first showed in.
    void Problem(const engine::SceneObject& object, const std::string& text, const std::string& what) {
        const std::string key = object.Path() + what.substr(0, 6);
        if (!reported.insert(key).second) return;
        std::ostringstream line;
        line << GetParam().Width << "x" << GetParam().Height << " CSS px, frame " << frame << ", " << GameStateName(DataState::GameState) << ": "
             << object.Path() << " \"" << text << "\" " << what;
        problems.push_back(line.str());
    }

    void Frame() {
        autoPlayer.BeforeFrame();
        Frames(1);
        ++frame;
        for (const auto& root : Scene().Roots()) Check(*root);
    }
    void Run(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void TapAndCheck(const std::string& path) {
        const engine::Vec2 at = Centre(path);
        engine::Input::QueueTouchDown(0, at);
        engine::Input::QueueTouchUp(0, at);
        Frame();
    }
    void Until(GameState state, double seconds) {
        for (int i = 0; i < FramesFor(seconds) && DataState::GameState != state; ++i) Frame();
        ASSERT_EQ(DataState::GameState, state) << "the script lost its way";
    }

    sinkshot::AutoPlayer autoPlayer;
    std::vector<std::string> problems;
    std::set<std::string> reported;
    int frame = 0;
    float smallestCapHeight = 0.0f; // reference pixels
};

TEST_P(TextSizeLayoutTest, EveryTextShownIsTallEnoughAndEveryNameFits) {
    ASSERT_GT(engine::TextFit::LineWidth("W", 100.0f), 0.0f) << "the display font is needed to measure";
    const Canvas canvas = GetParam();
    engine::Screen::SetAspect(static_cast<float>(canvas.Height) / static_cast<float>(canvas.Width));
    const engine::Letterbox box =
        engine::Letterbox::Fit(canvas.Width, canvas.Height, engine::Screen::Width(), engine::Screen::Height());
    smallestCapHeight = SmallestCapHeightCss / box.Scale;
    engine::DevicePreferences::SetPointer(canvas.Pointer);
    store.SetString("PlayerPseudo", WidestName);
    store.SetInt("PlayerUpgradeItem2", 10); // a card at LVL MAX
    store.SetInt("PlayerCoin", 40);
    Load();
    Run(3);
    TapAndCheck("MainMenu/SettingsButton");
    Run(20);
    TapAndCheck("MainMenu/SettingsButton");
    TapAndCheck("MainMenu/PlayButton");
    Until(GameState::TUTORIAL, 10.0);
    Run(3);
    TapAndCheck("TutorialMenu");
    Until(GameState::IS_ENDING, 120.0);
    Until(GameState::END_GAME_WIN, 4.0);
    Run(FramesFor(4.0));
    TapAndCheck("WinMenu/TapToContinue");
    Run(2);

    TapAndCheck("MainMenu/PlayButton");
    Until(GameState::TUTORIAL, 10.0);
    FindingOpponentManager::Instance->BotPlayerPseudo->text = WidestName;
    TapAndCheck("TutorialMenu");
    Until(GameState::IN_GAME, 5.0);
    Run(FramesFor(2.0));
    SetFloors(*Scene().FindRoot("TowerBot")->GetComponent<TowerController>(), 3);
    SetFloors(*Scene().FindRoot("TowerPlayer")->GetComponent<TowerController>(), 0);
    Until(GameState::END_GAME_LOOSE, 4.0);
    Run(FramesFor(3.0));

    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Phones at 9:16, 9:19.5 and 9:21 (three reference pixels a CSS px), and landscape
// desktop windows with a mouse (2.4 and 1.8).
INSTANTIATE_TEST_SUITE_P(Canvases, TextSizeLayoutTest,
                         ::testing::Values(Canvas{360, 640}, Canvas{360, 780}, Canvas{360, 840},
                                           Canvas{1280, 800, engine::PointerKind::Mouse},
                                           Canvas{1920, 1080, engine::PointerKind::Mouse}),
                         [](const ::testing::TestParamInfo<Canvas>& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

} // namespace
