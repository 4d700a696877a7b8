// Vibration: the phone's standard short vibration. Counted in the AudioLog on every
// target; the browser passes it to navigator.vibrate, the desktop has none.
#pragma once

namespace engine {

class Vibration {
public:
    static void Vibrate();
};

} // namespace engine
