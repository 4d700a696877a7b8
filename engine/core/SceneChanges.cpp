// SceneChanges: recording, draining and dropping the entries of a scene's change record.
#include "engine/core/SceneChanges.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

uint64_t SceneChanges::LatestOf(const SceneObject& object) const {
    const uint64_t serial = object.changeSerial;
    if (serial == NoEntry || serial < base || serial - base >= entries.size()) return NoEntry;
    return entries[size_t(serial - base)].Object == &object ? serial : NoEntry;
}

void SceneChanges::Append(SceneObject& object, uint8_t what, uint64_t& serial) {
    if (readers == 0) return;
    // The object has no entry listed, or some reader has seen it: a new one, linked to
    // the old so that WhatSince finds both.
    const uint64_t latest = LatestOf(object);
    serial = base + entries.size();
    entries.push_back({&object, what, latest});
    NoteKinds(what, serial);
}

void SceneChanges::MovedPast(uint8_t kinds, uint64_t end) {
    for (int k = 0; k < SceneChange::Kinds; ++k)
        if (kinds & (1u << k)) readUpTo[k] = std::max(readUpTo[k], end);
}

int SceneChanges::AddReader(uint8_t kinds) {
    ++readers;
    const uint64_t end = base + entries.size();
    // The new reader starts past the entries listed: a change added to one of them would
    // never reach it, so they count as read.
    MovedPast(kinds, end);
    for (size_t i = 0; i < cursors.size(); ++i)
        if (cursors[i] == FreeReader) {
            cursors[i] = end;
            readerKinds[i] = kinds;
            return int(i);
        }
    cursors.push_back(end);
    readerKinds.push_back(kinds);
    return int(cursors.size() - 1);
}

void SceneChanges::RemoveReader(int reader) {
    cursors[size_t(reader)] = FreeReader;
    --readers;
}

std::span<const ChangeEntry> SceneChanges::Drain(int reader) {
    uint64_t& cursor = cursors[size_t(reader)];
    const uint64_t end = base + entries.size();
    const std::span<const ChangeEntry> fresh(entries.data() + (cursor - base), size_t(end - cursor));
    cursor = end;
    MovedPast(readerKinds[size_t(reader)], end);
    return fresh;
}

void SceneChanges::Forget(const SceneObject& object) {
    for (uint64_t serial = LatestOf(object); serial >= base && serial - base < entries.size();) {
        ChangeEntry& entry = entries[size_t(serial - base)];
        if (entry.Object != &object) break;
        entry.Object = nullptr;
        serial = entry.Previous;
    }
}

void SceneChanges::DropRead() {
    uint64_t lowest = base + entries.size();
    for (uint64_t c : cursors)
        if (c != FreeReader) lowest = std::min(lowest, c);
    if (lowest == base) return;
    entries.erase(entries.begin(), entries.begin() + ptrdiff_t(lowest - base));
    base = lowest;
}

} // namespace engine
