// StoredCounts: the coin and trophy counts that the main menu and the end screens show
// at their top, read from the store.
#pragma once

namespace engine {
class Text;
}

void ShowStoredCounts(engine::Text& coins, engine::Text& trophies);
