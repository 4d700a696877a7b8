#include "engine/core/ObjectHandle.h"

#include "engine/core/SceneObject.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    SceneObject* object = nullptr;
    uint32_t generation = 0;
};
// Never destroyed: objects still alive at exit (the loaded scene, templates) unregister
// after the statics have gone, and destroyed lists would be written to then.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>;
    return *slots;
}
std::vector<uint32_t>& FreeSlots() {
    static auto* freeSlots = new std::vector<uint32_t>;
    return *freeSlots;
}
} // namespace

ObjectHandle::ObjectHandle(const SceneObject* object) {
    if (object) *this = object->Handle();
}

SceneObject* ObjectHandle::Get() const {
    if (index == 0) return nullptr;
    const auto& slots = Slots();
    const Slot& slot = slots[index - 1];
    return slot.generation == generation ? slot.object : nullptr;
}

ObjectHandle ObjectHandle::Register(SceneObject* object) {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    uint32_t slotIndex;
    if (!freeSlots.empty()) {
        slotIndex = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slotIndex = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    Slot& slot = slots[slotIndex];
    slot.object = object;
    ++slot.generation;
    ObjectHandle handle;
    handle.index = slotIndex + 1;
    handle.generation = slot.generation;
    return handle;
}

void ObjectHandle::Unregister(ObjectHandle handle) {
    if (handle.index == 0) return;
    Slot& slot = Slots()[handle.index - 1];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    ++slot.generation; // every outstanding handle now resolves to null
    FreeSlots().push_back(handle.index - 1);
}

} // namespace engine
