// HostMoments: moments of play that the host around the game may act on. The browser's
// page offers installation and reminders when the player is back on the main menu from
// a battle (engine/backend/web); a desktop window and a headless run have no host that
// listens, and nothing happens there.
//
// The game only tells; what the host shows over the game, and the taps it takes, are
// the host's own (a browser lets a page ask for a permission or an installation only
// from inside a click on the page's own elements).
#pragma once

#include <functional>

namespace engine {

class HostMoments {
public:
    // The player is back on the main menu from a battle, which they won or lost.
    static void ReturnedToMenu(bool won);

    // The host's listener, set by the browser backend (and by tests).
    static void Listen(std::function<void(bool won)> listener);
    // Forgets the listener (the engine's Reset does too).
    static void Reset();
};

} // namespace engine
