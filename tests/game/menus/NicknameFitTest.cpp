// Nicknames stay inside their boxes: on the search screen's cards and in the main
// menu's field, the widest names a player can type (sixteen of the widest letter)
// shrink to fit on one line, and a name that fits keeps its size. Widths come from the
// display font, as the renderer draws it.
#include "MenuSceneFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/TextFit.h"
#include "game/state/Constants.h"

namespace {

class NicknameFitTest : public MenuSceneFixture {
protected:
    // The box a label's text must stay in, reference pixels.
    static float BoxWidth(const std::string& path) {
        return Object(path).GetComponent<engine::RectTransform>()->WorldRect().Size().x;
    }
};

TEST_F(NicknameFitTest, TheWidestNicknamesStayInsideTheirBoxes) {
    ASSERT_GT(engine::TextFit::LineWidth("W", 100.0f), 0.0f) << "the display font is needed to measure";
    struct Case {
        const char* Nickname;
        bool Shrinks;
    };
    const Case cases[] = {
        {"WWWWWWWWWWWWWWWW", true},
        {"MMMMMMMMMMMMMMMM", true},
        {"W W W W W W W W ", false}, // fits as it is: drawn on one line, never wrapped
        {"Player1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nickname);
        store.SetString(Constants::PLAYER_PSEUDO_KEY, c.Nickname);
        DataState::GameState = GameState::MAIN_MENU; // back from the last case's search
        Load();
        Frames(2);

        // The main menu's field, as it is drawn.
        const engine::Rect field = Object("MainMenu/PseudoField").GetComponent<engine::RectTransform>()->WorldRect();
        const float fieldSize = field.Size().y * 0.45f;
        engine::Text typed;
        typed.text = c.Nickname;
        typed.FontSize = fieldSize;
        typed.ShrinkToFit = true;
        typed.MinFontSize = fieldSize * engine::InputField::MinFontScale;
        const float room = engine::InputField::TextWidth(field, fieldSize);
        const engine::FittedText inField = engine::TextFit::Fit(typed, room);
        EXPECT_LE(inField.Width, room);
        EXPECT_EQ(inField.Shown, c.Nickname) << "the field keeps every character";

        // The search screen's card.
        Tap("MainMenu/PlayButton");
        const std::string card = "FindingOpponentMenu/PlayerCard/PlayerPseudo";
        const engine::Text& label = *Object(card).GetComponent<engine::Text>();
        ASSERT_EQ(label.text, c.Nickname);
        const float box = BoxWidth(card);
        const engine::FittedText onCard = engine::TextFit::Fit(label, box);
        EXPECT_LE(onCard.Width, box);
        EXPECT_GE(onCard.FontSize, label.MinFontSize);
        EXPECT_EQ(engine::TextFit::LineWidth(c.Nickname, label.FontSize) > box, c.Shrinks) << "unfitted, it overflows";
        EXPECT_EQ(onCard.FontSize < label.FontSize, c.Shrinks);
    }
}

TEST_F(NicknameFitTest, TooLongForTheSmallestSizeEndsInAnEllipsis) {
    engine::Text label;
    label.text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    label.FontSize = 84.0f;
    label.ShrinkToFit = true;
    label.MinFontSize = 46.0f;
    const engine::FittedText fitted = engine::TextFit::Fit(label, 800.0f);
    EXPECT_EQ(fitted.FontSize, 46.0f);
    EXPECT_LE(fitted.Width, 800.0f);
    ASSERT_GT(fitted.Shown.size(), 3u);
    EXPECT_EQ(fitted.Shown.substr(fitted.Shown.size() - 3), "\xE2\x80\xA6");
    EXPECT_GT(engine::TextFit::LineWidth(fitted.Shown + "W", 46.0f), 800.0f) << "as many letters as fit are kept";

    label.ShrinkToFit = false;
    EXPECT_EQ(engine::TextFit::Fit(label, 800.0f).Shown, label.text) << "other texts are left as they are";
}

} // namespace
