// MenuTutorial: what a first-time player needs before the first battle, one rule a row
// with a drawn sign, and the invitation to tap. Any lifted finger starts the countdown.
#include "engine/core/SceneObject.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

#include <iterator>

using namespace MenuWidgets;

namespace {

struct Rule {
    const char* Name;
    const char* Sign;
    engine::Color32 Color;
    const char* Text;
};

constexpr Rule Rules[] = {
    {"RuleAim", "1", MenuWidgets::Colors::Blue, "Drag your finger to aim the cannon"},
    {"RuleFire", "2", MenuWidgets::Colors::Green, "Lift your finger to fire"},
    {"RuleTarget", "3", MenuWidgets::Colors::Orange, "Land balls on top of the enemy tower to sink it floor by floor"},
    {"RuleBigBall", "6", MenuWidgets::Colors::Pink, "Every sixth shot is a BIG ball: double weight!"},
    {"RuleGates", "x2", MenuWidgets::Colors::Purple, "Fire through the gates to multiply your balls"},
};

} // namespace

namespace MenuScreens {

void BuildTutorialMenu(engine::SceneObject& screen) {
    Backdrop(screen, {24, 30, 80, 200});
    TextAt(screen, "TutorialTitle", {0.5f, 1.0f}, {0.0f, -200.0f}, {1000.0f, 130.0f}, "HOW TO PLAY", 110.0f,
           Colors::Yellow);
    TextAt(screen, "TutorialGoal", {0.5f, 1.0f}, {0.0f, -320.0f}, {960.0f, 70.0f},
           "Sink the enemy tower before it sinks yours!", 48.0f);

    const float rowHeight = 190.0f;
    const float firstY = 2.0f * rowHeight;
    for (size_t i = 0; i < std::size(Rules); ++i) {
        const Rule& rule = Rules[i];
        const float y = firstY - rowHeight * static_cast<float>(i);
        engine::SceneObject& row =
            PanelAt(screen, rule.Name, {0.5f, 0.5f}, {0.0f, y}, {960.0f, 160.0f}, Colors::Card, 40.0f);
        engine::SceneObject& badge = Dot(row, "Sign", {-380.0f, 0.0f}, 120.0f, rule.Color);
        UiFactory::Label(UiFactory::Stretch(badge, "Text"), rule.Sign, 60.0f);
        TextAt(row, "Text", {0.5f, 0.5f}, {95.0f, 0.0f}, {730.0f, 150.0f}, rule.Text, 46.0f, Colors::Ink,
               engine::TextAlign::Left);
    }

    TextAt(screen, "TapToStart", {0.5f, 0.0f}, {0.0f, 260.0f}, {1000.0f, 130.0f}, "TAP TO START", 110.0f,
           Colors::Green);
}

} // namespace MenuScreens
