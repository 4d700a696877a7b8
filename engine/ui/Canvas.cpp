/*
 * Records a layout change when the canvas comes, goes or changes its safe-area awareness.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"

namespace engine {

void Canvas::SetSafeAreaAware(bool aware) {
    if (aware == safeAreaAware) return;
    safeAreaAware = aware;
    // Without an object there is nothing to mark; Attached records the change later.
    if (HasObject()) Object().RecordChange(SceneChange::Layout);
}

void Canvas::Attached() { Object().RecordChange(SceneChange::Layout); }
void Canvas::Detached() { Object().RecordChange(SceneChange::Layout); }

} // namespace engine
