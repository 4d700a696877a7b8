/*
 * Keeps at most one callback in the bound engine state and hands it the battle's result; with none
 * set, or after Reset, a report does nothing.
 */
#include "engine/platform/HostMoments.h"

#include "engine/core/BoundState.h"
#include "engine/platform/LocalNotificationsState.h"

namespace engine {

namespace {
std::function<void(bool)>& Listener() { return BoundState<LocalNotificationsState>::Get().HostListener; }
} // namespace

void HostMoments::ReturnedToMenu(bool won) {
    if (Listener()) Listener()(won);
}

void HostMoments::Listen(std::function<void(bool won)> listener) { Listener() = std::move(listener); }

void HostMoments::Reset() { Listener() = nullptr; }

} // namespace engine
