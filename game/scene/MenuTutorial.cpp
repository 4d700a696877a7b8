// MenuTutorial: what a first-time player needs before the first battle, one rule a row
// with a drawn sign, and the invitation to tap. Any lifted finger starts the countdown.
// Four rows (the title and the goal, the rules, the drag hint, the prompt), placed for
// 9:16, and a taller screen's extra height shared evenly among the three gaps.
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/DragHint.h"
#include "game/scene/BattleLayout.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

#include <iterator>

using namespace MenuWidgets;

namespace {

constexpr int Gaps = 3;
// The rows' centres on a 1920-high screen, from its top.
constexpr float FirstRuleRow = 440.0f;
constexpr float HintRow = 1382.0f;
constexpr float PromptRow = 1660.0f;

struct Rule {
    const char* Name;
    const char* Sign;
    engine::Color32 Color;
    const char* Text;
};

// The first two rules speak of the device in hand: a finger on a touch screen (and
// headless, where today's texts stay), the mouse on a desktop.
constexpr Rule Rules[] = {
    {"RuleAim", "1", MenuWidgets::Colors::Blue, "Drag your finger to aim the cannon"},
    {"RuleFire", "2", MenuWidgets::Colors::Green, "Lift your finger to fire"},
    {"RuleTarget", "3", MenuWidgets::Colors::Orange, "Land balls on top of the enemy tower to sink it floor by floor"},
    {"RuleBigBall", "6", MenuWidgets::Colors::Pink, "Every sixth shot is a BIG ball: double weight!"},
    {"RuleGates", "x2", MenuWidgets::Colors::Purple, "Fire through the gates to multiply your balls"},
};

// Between the rules and the prompt: an arrow pointing down (a drag down lifts the barrel
// and sends the ball farther: the cannon starts short of the tower) and a fingertip that
// drags along it as far as a first hit needs: from the starting barrel to the one the
// bot's rule gives two full towers, at the cannon's turn per reference pixel (about 115
// CSS px on a 360-px-wide phone).
void BuildDragHint(engine::SceneObject& screen) {
    const BattleLayout layout;
    const float length = (layout.PlayerStartBarrel - layout.StartBarrel) / layout.RotationSpeed;
    const Place place = Row(2, Gaps, 0.0f, HintRow);
    engine::SceneObject& hint = UiFactory::Rect(screen, "DragHint", place.Anchor, place.Position, {700.0f, length + 100.0f});
    const engine::Vec2 from{0.0f, 0.5f * length}, to{0.0f, -0.5f * length};
    const engine::Vec2 d = to - from;
    // The shaft as a row of dots (a rotated bar is not a widget), then the head.
    constexpr int Dots = 10;
    for (int i = 0; i <= Dots; ++i) {
        const engine::Vec2 p = from + d * (static_cast<float>(i) / static_cast<float>(Dots));
        Dot(hint, "Track", p, 18.0f, {255, 255, 255, 150});
    }
    Dot(hint, "Head", to, 44.0f, Colors::Yellow);
    engine::SceneObject& hand = Dot(hint, "Hand", from, 90.0f, {255, 255, 255, 255});
    Dot(hand, "Tip", {0.0f, 0.0f}, 50.0f, Colors::Blue);
    auto& motion = hint.AddComponent<DragHint>();
    motion.Hand = hand.GetComponent<engine::RectTransform>();
    motion.HandImage = hand.GetComponent<engine::Image>();
    motion.From = from;
    motion.To = to;
}

} // namespace

namespace MenuScreens {

void BuildTutorialMenu(engine::SceneObject& screen) {
    Backdrop(screen, {24, 30, 80, 200});
    TextAt(screen, "TutorialTitle", {0.5f, 1.0f}, {0.0f, -150.0f}, {1000.0f, 130.0f}, "HOW TO PLAY", 110.0f,
           Colors::Yellow);
    TextAt(screen, "TutorialGoal", {0.5f, 1.0f}, {0.0f, -268.0f}, {820.0f, 130.0f},
           "Sink the enemy tower before it sinks yours!", SmallestFontSize);

    const bool mouse = Clicks();
    // The rows sit high enough to leave the hand its whole drag above the prompt.
    // Each row holds two lines of the smallest text size.
    const float rowHeight = 150.0f;
    for (size_t i = 0; i < std::size(Rules); ++i) {
        Rule rule = Rules[i];
        if (mouse && i == 0) rule.Text = "Drag with the mouse to aim the cannon";
        if (mouse && i == 1) rule.Text = "Release the mouse button to fire"; // fits one line
        const Place place = Row(1, Gaps, 0.0f, FirstRuleRow + rowHeight * static_cast<float>(i));
        engine::SceneObject& row =
            PanelAt(screen, rule.Name, place.Anchor, place.Position, {1000.0f, 144.0f}, Colors::Card, 40.0f);
        engine::SceneObject& badge = Dot(row, "Sign", {-410.0f, 0.0f}, 120.0f, rule.Color);
        UiFactory::Label(UiFactory::Stretch(badge, "Text"), rule.Sign, SmallestFontSize);
        TextAt(row, "Text", {0.5f, 0.5f}, {75.0f, 0.0f}, {810.0f, 144.0f}, rule.Text, SmallestFontSize, Colors::Ink,
               engine::TextAlign::Left);
    }

    BuildDragHint(screen);
    const Place prompt = Row(Gaps, Gaps, 0.0f, PromptRow);
    TextAt(screen, "TapToStart", prompt.Anchor, prompt.Position, {1000.0f, 130.0f}, mouse ? "CLICK TO START" : "TAP TO START",
           110.0f, Colors::Green);
}

} // namespace MenuScreens
