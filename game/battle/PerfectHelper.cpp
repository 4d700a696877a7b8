// PerfectHelper: the praise words and their colours.
#include "game/battle/PerfectHelper.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

// Sets word and colour together, and returns the label it was given.
engine::Text& PerfectHelper::CreatePerfectText(engine::Text& text, PerfectText type) {
    switch (type) {
    case PerfectText::PERFECT:
        text.text = "PERFECT!";
        text.Color = {221, 66, 211, 255};
        break;
    case PerfectText::AMAZING:
        text.text = "AMAZING!";
        text.Color = {100, 193, 243, 255};
        break;
    case PerfectText::GREAT:
        text.text = "GREAT!";
        text.Color = {219, 111, 75, 255};
        break;
    }
    return text;
}

// The draw relies on the enum's values running from 0 to 2 without gaps. It uses the game's own
// generator, not the effects' stream, so each call shifts the game draws that follow.
engine::Text& PerfectHelper::GetRandomText(engine::Text& text) {
    return CreatePerfectText(text, static_cast<PerfectText>(engine::Random::Range(0, 3)));
}
