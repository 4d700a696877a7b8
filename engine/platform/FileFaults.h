// FileFaults: a test-only hook that fails chosen steps of the engine's file writes, as a
// full disk, a read-only folder or a failing device would. Tests reach every failure path
// this way without privileges (root writes into read-only folders) or special file
// systems. With no hook set every step runs normally.
#pragma once

#include <functional>

namespace engine {

// The steps a hook can fail.
enum class FileStep {
    Read,       // AtomicFile::Read opening or reading a regular file (as an I/O error would)
    CreateTemp, // AtomicFile::Replace creating its temp file
    Write,      // ... writing it (half the contents are written first, as a full disk does)
    SyncFile,   // ... flushing it
    Rename,     // ... renaming it over the file
    MoveAside,  // AtomicFile::MoveAside renaming a damaged entry
    Append,     // AppendFile writing a line (half the line is written first)
};

class FileFaults {
public:
    // `hook` returns an errno value to fail that step, or 0 to let it run; an empty
    // function removes the hook.
    static void Set(std::function<int(FileStep)> hook);

    // The errno value that fails `step`, or 0.
    static int At(FileStep step);
};

} // namespace engine
