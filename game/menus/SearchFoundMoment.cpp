/*
 * Polls the search's draw count; the first frame at the full count stamps the time and rewrites
 * the labels, and later frames only pulse the card from that stamp.
 */
#include "game/menus/SearchFoundMoment.h"

#include "engine/core/Time.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/menus/MenuColors.h"
#include "engine/math/PortableMath.h"

#include <cmath>

void SearchFoundMoment::Start() {
    if (Card) cardSize = Card->SizeDelta();
}

void SearchFoundMoment::Update() {
    if (!Search) return;
    const bool found = Search->DrawsMade() >= FindingOpponentManager::Draws;
    if (!found) {
        // A negative stamp means not found yet; a new search zeroes the count, which re-arms this.
        foundAt = -1.0;
        return;
    }
    if (foundAt < 0.0) {
        foundAt = engine::Time::GameTime();
        if (Title) {
            Title->text = "OPPONENT FOUND!";
            Title->Color = MenuColors::Green;
        }
        if (Hint) Hint->text = "Get ready for battle!";
    }
    if (!Card) return;
    const float t = static_cast<float>(engine::Time::GameTime() - foundAt);
    // The swing decays with exp(-t): below 4% at first, under 0.6% after 2 s.
    const float pulse = engine::DevicePreferences::ReducedMotion() ? 0.0f : 0.04f * engine::Sin(t * 9.0f) * std::exp(-t);
    Card->SetSizeDelta(cardSize * (1.0f + pulse));
}
