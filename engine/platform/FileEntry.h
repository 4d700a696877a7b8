// FileEntry: what stands at a data file's name (settings, notifications, analytics),
// found without opening it, and an open that accepts only a regular file and never
// blocks.
//
// A name is usable when it is
// - missing (nothing stored yet; a write creates a regular file there),
// - a regular file,
// - a symbolic link, or a chain of them, ending at a regular file, or at a missing name in
//   a folder that exists (a write then creates that target).
// Reads and writes then go to the link's final target, so a link stays a link and a
// write replaces its target inside the target's own folder.
// Anything else is unusable, with a reason for the warning: a FIFO, a device, a socket, a
// folder, a link to one of them, a link loop, or a link into a folder that does not
// exist. Its owner moves the name itself aside (AtomicFile::MoveAside renames the entry,
// never what a link points to) and starts afresh.
//
// Opening a FIFO or a device could block forever (a FIFO waits for a writer) or act on
// hardware, so OpenRegular() opens with O_NONBLOCK and O_NOCTTY and checks the opened
// descriptor with fstat(): a name swapped for something else after Inspect() is refused
// too. POSIX only.
#pragma once

#include <string>

namespace engine {

class FileEntry {
public:
    enum class Kind { Missing, Regular, Unusable };

    struct Found {
        Kind kind = Kind::Missing;
        // Where reads and writes go: the name itself, or a link's final target.
        std::string target;
        // Why an unusable name cannot be used ("it is a FIFO", "it is a link loop").
        std::string reason;
    };

    static Found Inspect(const std::string& path);

    // Opens `path` with `flags` (O_RDONLY, O_RDWR, or O_WRONLY | O_APPEND | O_CREAT) if it
    // is a regular file, without blocking; returns the descriptor, or -1 with `error` set.
    static int OpenRegular(const std::string& path, int flags, std::string& error);
};

} // namespace engine
