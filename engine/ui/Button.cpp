#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    // A listener may add listeners; run those that were there when the press came.
    const auto current = listeners;
    for (const auto& listener : current) listener();
}

} // namespace engine
