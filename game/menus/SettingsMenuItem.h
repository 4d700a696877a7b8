// SettingsMenuItem: one entry of the settings pop-out. It keeps its own picture and
// rectangle at hand, found on its object when it is created.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class SettingsMenuItem : public engine::ComponentBase<SettingsMenuItem> {
public:
    engine::Image* ImageItem = nullptr;
    engine::RectTransform* TransformItem = nullptr;

    void Create() override;
};
