// ChangeStamp: one counter for the changes that caches of world poses must see: every
// write of a transform's local values or parent, and every edit of a collider's shape,
// takes the next stamp. A cache that remembers the latest stamp it has seen knows at once
// whether anything changed since, and compares the stamps of what it depends on to know
// what did. Stamps only grow (64 bits never wrap), so a stamp seen before is never reused.
#pragma once

#include <cstdint>

namespace engine {

class ChangeStamp {
public:
    ChangeStamp() = delete;

    static uint64_t Next() { return ++latest; }
    static uint64_t Latest() { return latest; }

private:
    static inline uint64_t latest = 0;
};

} // namespace engine
