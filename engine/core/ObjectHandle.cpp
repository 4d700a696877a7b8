/*
 * Resolves handles through the bound registry's slots by comparing generations. Register and
 * Unregister each add one to a slot's generation, so an occupied slot has an odd count and a free
 * one an even count.
 */
#include "engine/core/ObjectHandle.h"

#include "engine/core/BoundState.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

using Slot = ObjectRegistry::Slot;

ObjectHandle::ObjectHandle(const SceneObject* object) {
    if (object) *this = object->Handle();
}

SceneObject* ObjectHandle::Get() const {
    if (index == 0) return nullptr;
    const Slot& slot = BoundState<ObjectRegistry>::Get().Slots[index - 1];
    return slot.Generation == generation ? slot.Object : nullptr;
}

ObjectHandle ObjectHandle::Register(SceneObject* object) {
    ObjectRegistry& registry = BoundState<ObjectRegistry>::Get();
    auto& slots = registry.Slots;
    auto& freeSlots = registry.FreeSlots;
    uint32_t slotIndex;
    if (!freeSlots.empty()) {
        slotIndex = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slotIndex = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    // Taken only after push_back, which may move the slots.
    Slot& slot = slots[slotIndex];
    slot.Object = object;
    // A new slot's first occupant gets generation 1 and its next one 3, so a handle to the first
    // never matches the second.
    ++slot.Generation;
    ObjectHandle handle;
    handle.index = slotIndex + 1;
    handle.generation = slot.Generation;
    return handle;
}

void ObjectHandle::Unregister(ObjectHandle handle) {
    if (handle.index == 0) return;
    ObjectRegistry& registry = BoundState<ObjectRegistry>::Get();
    Slot& slot = registry.Slots[handle.index - 1];
    // A stale or repeated handle stops here; otherwise it could free a newer occupant's slot or
    // list one twice.
    if (slot.Generation != handle.generation) return;
    slot.Object = nullptr;
    ++slot.Generation; // every outstanding handle now resolves to null
    registry.FreeSlots.push_back(handle.index - 1);
}

} // namespace engine
