/*
 * Writes the stored coin and trophy counts into two labels as plain decimal text.
 */
#include "game/menus/StoredCounts.h"

#include "engine/ui/Text.h"
#include "game/state/StoredValues.h"

#include <string>

void ShowStoredCounts(engine::Text& coins, engine::Text& trophies) {
    coins.text = std::to_string(StoredValues::Coins());
    trophies.text = std::to_string(StoredValues::Trophies());
}
