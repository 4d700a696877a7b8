// AtomicFile: whole-file reads, crash-safe replacement and keeping damaged files.
//
// Replace() never leaves a torn file behind: the new contents go to a temp file in the
// same folder (named "<file>.tmp-<pid>-XXXXXX"), which is flushed to the disk and then
// renamed over the old file, and the folder is flushed so the rename itself survives a
// power cut. A reader therefore sees either the old contents or the new ones, whole.
// A failed replacement removes its temp file and leaves the old file as it was.
//
// Read() and Replace() accept only the names FileEntry calls usable: a symbolic link is
// followed, and Replace() writes its final target in the target's folder (as editors
// do), so the link stays a link. Anything else (a FIFO, a device, a link loop...) reads
// as Failed with the reason, without ever being opened in a way that could block.
//
// MoveAside() keeps a damaged file under "<file>.damaged-<UTC time>[-N]" beside it and
// never overwrites an existing file there; it moves the name itself, never a link's
// target. RemoveStaleTemps() deletes temp files that a killed process left behind (only
// those whose writer process is gone).
//
// Every step that writes can be failed by a test through FileFaults.
//
// POSIX only (open, fsync, rename, link); the browser build compiles it but keeps its
// data in localStorage instead. Not thread-safe: the engine writes from its main thread.
#pragma once

#include <string>

namespace engine {

class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Unreadable, Failed };

    // Reads the whole file into `contents`. Missing means there is no such file (or a
    // link to a missing one). Unreadable means a regular file is there but opening or
    // reading it failed (permissions, an I/O error): what it holds is unknown, not
    // damaged. Failed means what is there is no file of ours: not a regular file, or
    // implausibly large. Both set `error`.
    static ReadStatus Read(const std::string& path, std::string& contents, std::string& error);

    // Replaces the file with `contents` as described above. On failure returns false,
    // sets `error` and leaves the old file untouched.
    static bool Replace(const std::string& path, const std::string& contents, std::string& error);

    // Moves the file aside under a fresh ".damaged-" name. Returns false with `error`
    // set when it cannot (the file then stays where it is).
    static bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

    // Deletes "<file>.tmp-<pid>-*" files whose process no longer runs.
    static void RemoveStaleTemps(const std::string& path);
    // The same for every file of `folder` whose name ends in `suffix` (".program"), for a
    // folder of files whose names are not known in advance.
    static void RemoveStaleTempsIn(const std::string& folder, const std::string& suffix);
};

} // namespace engine
