// AtomicFile: whole-file reads, crash-safe replacement and keeping damaged files.
//
// Replace() never leaves a torn file behind: the new contents go to a temp file in the
// same folder (named "<file>.tmp-<pid>-XXXXXX"), which is flushed to the disk and then
// renamed over the old file, and the folder is flushed so the rename itself survives a
// power cut. A reader therefore sees either the old contents or the new ones, whole.
// A failed replacement removes its temp file and leaves the old file as it was.
//
// MoveAside() keeps a damaged file under "<file>.damaged-<UTC time>[-N]" beside it and
// never overwrites an existing file there. RemoveStaleTemps() deletes temp files that a
// killed process left behind (only those whose writer process is gone).
//
// POSIX only (open, fsync, rename, link); the browser build compiles it but keeps its
// data in localStorage instead. Not thread-safe: the engine writes from its main thread.
#pragma once

#include <functional>
#include <string>

namespace engine {

class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };

    // The steps of Replace(), for the test-only fault hook.
    enum class Step { CreateTemp, Write, SyncFile, Rename };

    // Reads the whole file into `contents`. Missing means there is no such file; Failed
    // means it exists but cannot be read (or is implausibly large), with `error` set.
    static ReadStatus Read(const std::string& path, std::string& contents, std::string& error);

    // Replaces the file with `contents` as described above. On failure returns false,
    // sets `error` and leaves the old file untouched.
    static bool Replace(const std::string& path, const std::string& contents, std::string& error);

    // Moves the file aside under a fresh ".damaged-" name. Returns false with `error`
    // set when it cannot (the file then stays where it is).
    static bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

    // Deletes "<file>.tmp-<pid>-*" files whose process no longer runs.
    static void RemoveStaleTemps(const std::string& path);

    // Test-only: a hook that may fail a step of Replace() by returning an errno value
    // (0 lets the step run). An empty function removes the hook.
    static void SetFaultHook(std::function<int(Step)> hook);
};

} // namespace engine
