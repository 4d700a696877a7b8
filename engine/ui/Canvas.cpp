/*
 * Attaching, detaching and toggling safe-area awareness mark the transform for layout; without an
 * object, only the flag changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"

namespace engine {

void Canvas::SetSafeAreaAware(bool aware) {
    if (aware == safeAreaAware) return;
    safeAreaAware = aware;
    if (HasObject()) GetTransform().MarkForLayout();
}

void Canvas::Attached() { GetTransform().MarkForLayout(); }
void Canvas::Detached() { GetTransform().MarkForLayout(); }

} // namespace engine
