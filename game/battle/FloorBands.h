// FloorBands: a tower's floors can be counted. The builder puts a thin band around the
// middle at every joint between two floors; this shows each band only while the floor
// above it still stands (the middle sinks from the top), reading the middle's height.
// The bands are found once, when it starts: the builder adds them all before this.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

#include <vector>

class FloorBands : public engine::ComponentBase<FloorBands> {
public:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::ObjectHandle> bands; // in the order of the children
};
