// SceneChanges: the one record of what changed in a live scene, kept by the scene for the
// results derived from its objects (a physics world's static shapes, and so on).
//
// Writers record an object with what changed (a bit of SceneChange): a transform's local
// values, its parent, a collider's shape, its tag, its subtree coming or going, its
// active flag, its rectangle or canvas. An object is listed once between two reads:
// a second change before anyone has read its entry adds its bit to that entry. Templates
// (objects of no scene) record nothing, and a scene with no reader records nothing.
//
// Readers drain: each keeps a cursor, and Drain hands it the entries recorded since it
// last looked and moves it past them; WhatSince then tells, for any live object, what
// was recorded about it since a cursor (one look for an object with no entry since;
// otherwise a walk back through its own entries). The scene drops the entries
// that every reader has read at the end of each frame (DropRead).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class SceneObject;

namespace SceneChange {
enum : uint8_t {
    Pose = 1 << 0,   // a local position, rotation, scale or anchor shift
    Parent = 1 << 1, // moved to another parent: the whole subtree's world poses
    Shape = 1 << 2,  // a collider's shape values
    Tag = 1 << 3,    // its tag
    Tree = 1 << 4,   // the subtree joined the scene or was marked for removal
    Activity = 1 << 5, // its active flag
    Layout = 1 << 6,   // an input of its placement: a rectangle's or canvas's values or
                       // the components themselves, or the pose of a transform the
                       // layout places
    Anchor = 1 << 7,   // its anchor shift: the layout's own output, a move for the others
};
constexpr int Kinds = 8;
constexpr uint8_t All = 0xff;
} // namespace SceneChange

struct ChangeEntry {
    SceneObject* Object; // null once the object has gone
    uint8_t What;
    uint64_t Previous; // the serial of the object's entry before this one (NoEntry: none)
};

class SceneChanges {
public:
    SceneChanges() = default;
    SceneChanges(const SceneChanges&) = delete;
    SceneChanges& operator=(const SceneChanges&) = delete;

    // Inline for its usual case, a scene with no reader or an entry not read yet: every
    // transform write comes here.
    // (`serial` is the object's changeSerial: listed, it names the object's own entry,
    // as an object that joins a scene starts with none.)
    void Record(SceneObject& object, uint8_t what, uint64_t& serial) {
        if (serial - base < entries.size() && UnreadFor(what, serial)) {
            entries[size_t(serial - base)].What |= what;
            NoteKinds(what, serial);
            return;
        }
        Append(object, what, serial);
    }

    // A reader's registration, with the kinds of change it reads: until removed, entries
    // it has not read are kept. (A change of a kind no reader of it has read past joins
    // the object's entry; so the readers of other kinds cost the writers nothing.)
    int AddReader(uint8_t kinds = SceneChange::All);
    void RemoveReader(int reader);
    // Where the reader stands: pass it to WhatSince after a Drain.
    uint64_t Cursor(int reader) const { return cursors[size_t(reader)]; }
    // Whether anything was recorded since the reader last looked.
    bool Unread(int reader) const { return cursors[size_t(reader)] != base + entries.size(); }
    // The entries recorded since the reader last drained (a span valid until the next
    // Record), and moves the reader past them.
    std::span<const ChangeEntry> Drain(int reader);
    // Whether a change of a kind in `what` was recorded since `cursor`: a reader that
    // cares for a few kinds skips a drain of other kinds' entries at this cost.
    bool AnySince(uint64_t cursor, uint8_t what) const {
        for (int k = 0; k < SceneChange::Kinds; ++k)
            if ((what & (1u << k)) && latestOfKind[k] != NoEntry && latestOfKind[k] >= cursor) return true;
        return false;
    }
    // Moves the reader past every entry without handing them over.
    void Skip(int reader) { Drain(reader); }
    // The bits recorded about `object` since `cursor` (0: nothing).
    // (Defined in Scene.h, where SceneObject is complete: inline, as readers ask it of
    // every ancestor of what they keep.)
    inline uint8_t WhatSince(const SceneObject& object, uint64_t cursor) const;

    // Forgets a departing object's entries, so that no reader meets it again.
    void Forget(const SceneObject& object);
    // Drops the entries every reader has read; from the end of the frame.
    void DropRead();

    size_t Pending() const { return entries.size(); }

private:
    void Append(SceneObject& object, uint8_t what, uint64_t& serial);
    void MovedPast(uint8_t kinds, uint64_t end);
    // Whether no reader of a kind in `what` has read past the entry `serial`.
    bool UnreadFor(uint8_t what, uint64_t serial) const {
        for (int k = 0; k < SceneChange::Kinds; ++k)
            if ((what & (1u << k)) && serial < readUpTo[k]) return false;
        return true;
    }
    void NoteKinds(uint8_t what, uint64_t serial) {
        for (int k = 0; k < SceneChange::Kinds; ++k)
            if (what & (1u << k)) latestOfKind[k] = serial;
    }
    // The serial of `object`'s latest entry if it is still listed, else NoEntry.
    uint64_t LatestOf(const SceneObject& object) const;

public:
    static constexpr uint64_t NoEntry = ~uint64_t{0};

private:
    static constexpr uint64_t FreeReader = ~uint64_t{0};
    std::vector<ChangeEntry> entries;
    uint64_t base = 0;     // the serial of entries[0]
    uint64_t readUpTo[SceneChange::Kinds] = {}; // of each kind: the furthest cursor of its readers
    std::vector<uint8_t> readerKinds;
    std::vector<uint64_t> cursors;
    uint64_t latestOfKind[SceneChange::Kinds] = {NoEntry, NoEntry, NoEntry, NoEntry,
                                                 NoEntry, NoEntry, NoEntry, NoEntry};
    int readers = 0;
};

} // namespace engine
