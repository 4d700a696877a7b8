#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Slider::Create() {
    // A copy made by Spawn holds the original's fill until it finds its own here.
    const SceneObject* found = Object().FindPath("Fill Area/Fill");
    fill = found ? found->Handle() : ObjectHandle{};
}

} // namespace engine
