// WebTextInput: the nickname keyboard. While an engine InputField has the focus, an
// unseen HTML <input> lies over the field's rectangle and has the page's focus, so a
// phone shows its own keyboard (with its autocorrect, accents and emoji) and a desktop
// types into it, while the game keeps drawing the field, its text and its caret. Each edit goes to InputField::SetText; Enter, leaving the input or a
// press on the game ends the edit with SetFocused(false).
// iOS shows the keyboard only for a focus given inside a touch handler, while the game
// focuses its field one frame after the tap; so a touch that ends on an enabled field
// focuses it and opens the <input> at once (OpenForTouch), and the next frame's Sync
// confirms it, or closes it again if the game's tap handling took the focus away.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine::backend {

class WebTextInput {
public:
    // Once per frame, after the game's update: follows InputField::Focused().
    static void Sync();
    // From inside a touchend handler: opens the overlay if the touch ended on a field.
    static void OpenForTouch(const Vec2& screenPoint);
    // Closes the overlay and unfocuses the field (a press elsewhere on the game).
    static void Dismiss();
    // True while the overlay is open (the canvas keeps its size meanwhile, so the
    // keyboard sliding in does not reflow the game under the field).
    static bool Open();

    // The page's <input> side: its text changed; the edit ended (Enter or blur).
    static void Edited(const char* text);
    static void Finished();
};

} // namespace engine::backend
