// ObjectRegistry: the slots behind ObjectHandle: the object in each slot and the slot's
// generation count, and the slots free for reuse. Private to its folder; held and bound
// by the EngineContext, which keeps it until every object is gone (an object signs out of
// it in its destructor).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

struct ObjectRegistry {
    struct Slot {
        SceneObject* Object = nullptr;
        uint32_t Generation = 0;
    };
    std::vector<Slot> Slots;
    std::vector<uint32_t> FreeSlots;
};

} // namespace engine
