// PerfectHelper: writes a praise word into a label, in the word's own colour.
#pragma once

#include "game/battle/PerfectText.h"

namespace engine {
class Text;
}

class PerfectHelper {
public:
    PerfectHelper() = delete;

    // A value outside the three words leaves the label as it was.
    static engine::Text& CreatePerfectText(engine::Text& text, PerfectText type);
    // One of the three words, drawn uniformly (one integer draw from [0, 3)).
    static engine::Text& GetRandomText(engine::Text& text);
};
