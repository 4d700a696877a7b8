// ComponentType: a small integer id for each component class, handed out the first time
// the class's id is asked for, so that GetComponent and ComponentCast test a component's
// class with integer compares instead of dynamic_cast (whose cost grows with the depth of
// the hierarchy and, across libraries, compares type names as strings).
// The ids are only meaningful within one run; nothing stores them.
#pragma once

#include <cstdint>

namespace engine {

using ComponentTypeId = uint32_t;

class ComponentType {
public:
    ComponentType() = delete;

    template <class T>
    static ComponentTypeId Of() {
        // A function's static: ready at the first call, even from another static's
        // initialiser.
        static const ComponentTypeId id = Next();
        return id;
    }

private:
    static ComponentTypeId Next() {
        static ComponentTypeId count = 0;
        return ++count;
    }
};

} // namespace engine
