// WebTextInput: the nickname keyboard. While an engine InputField has the focus, an
// HTML <input> lies over the field's rectangle and has the page's focus, so a phone
// shows its own keyboard (with its autocorrect, accents and emoji) and a desktop
// types into it. Each edit goes to InputField::SetText; Enter, leaving the input or a
// press on the game ends the edit with SetFocused(false).
// Limit: iOS shows the keyboard only for a focus given inside a touch handler, and the
// field gets its focus one frame after the tap, so there the first tap may only focus
// the field and a second tap on the <input> brings up the keyboard.
#pragma once

namespace engine::backend {

class WebTextInput {
public:
    // Once per frame, after the game's update: follows InputField::Focused().
    static void Sync();
    // Closes the overlay and unfocuses the field (a press elsewhere on the game).
    static void Dismiss();
    // True while the overlay is open (the canvas keeps its size meanwhile, so the
    // keyboard sliding in does not reflow the game under the field).
    static bool Open();
};

} // namespace engine::backend
