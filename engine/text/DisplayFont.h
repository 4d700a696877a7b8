// DisplayFont: the game's one face, shared by the text fitter (engine/ui/TextFit) and the
// renderer, so that a text is measured with the face it is drawn with. It is
// Fonts/display.ttf under the resource root; where that is missing or damaged (an install
// without its assets), the first system face of the fallbacks below that loads; where
// none loads, texts are neither measured nor drawn, and the game runs on.
// Read on first use, and read again when the resource root changes (tests point it
// elsewhere); a face handed out earlier stays valid for whoever holds it.
#pragma once

#include "engine/text/FontFace.h"

#include <memory>

namespace engine {

class DisplayFont {
public:
    // The face, or null when no candidate loads.
    static const std::shared_ptr<const FontFace>& Get();
};

} // namespace engine
