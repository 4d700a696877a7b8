// FloorBands: a tower's floors can be counted. The builder puts a thin band around the
// middle at every joint between two floors; this shows each band only while the floor
// above it still stands (the middle sinks from the top), reading the middle's height.
#pragma once

#include "engine/core/Component.h"

class FloorBands : public engine::ComponentBase<FloorBands> {
public:
    void Update() override;
};
