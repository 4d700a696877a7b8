/*
 * Each static accessor goes through S() to the one DevicePreferencesState that BoundState hands
 * out, fetched anew on every call, so no reference or value is cached here.
 */
#include "engine/platform/DevicePreferences.h"

#include "engine/core/BoundState.h"
#include "engine/platform/DevicePreferencesState.h"

namespace engine {

namespace {
DevicePreferencesState& S() { return BoundState<DevicePreferencesState>::Get(); }
} // namespace

bool DevicePreferences::ReducedMotion() { return S().ReducedMotion; }
void DevicePreferences::SetReducedMotion(bool reduced) { S().ReducedMotion = reduced; }
PointerKind DevicePreferences::Pointer() { return S().Pointer; }
void DevicePreferences::SetPointer(PointerKind kind) { S().Pointer = kind; }

} // namespace engine
