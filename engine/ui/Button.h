// Button: a pressable widget. A press counts when the pointer goes down on the button
// and comes up on it; one that starts on it and ends off it presses nothing.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public ComponentBase<Button> {
public:
    bool Interactable = true;

    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    // Runs every listener, in the order added.
    void Press();
    bool IsHeld() const { return held; }

    // UI input side.
    void SetHeld(bool isHeld) { held = isHeld; }

private:
    std::vector<std::function<void()>> listeners;
    bool held = false;
};

} // namespace engine
