// DocumentFile: one persistent document on the disk (the settings, the notification
// schedule), with the error handling both share.
//
// - Load() reads it; a missing file is simply nothing stored yet. A regular file that
//   exists but cannot be read (permissions, an I/O error) holds what is unknown, so it
//   is never written over: one warning says so, and every Save() of this run fails
//   (the owner plays on its values in memory); the next run reads it again. Anything
//   else that cannot be read (a FIFO, a folder, a file too large to be ours) is damaged.
// - SetAside() is called by the owner when the contents do not parse or have the wrong
//   shape: the file is moved aside (AtomicFile::MoveAside, never deleted) and exactly one
//   warning line on stderr names both paths. If it cannot be moved, it is not
//   overwritten either: every Save() first tries to move it again and fails until then.
// - Save() replaces the file atomically. A failed save leaves the old file intact and
//   warns once; later failures stay quiet until a save succeeds again. The owner keeps
//   its values in memory and saves all of them at the next change, which is the retry.
#pragma once

#include <optional>
#include <string>

namespace engine {

class DocumentFile {
public:
    // `what` names the document in warnings ("settings", "notifications").
    DocumentFile(std::string path, std::string what);

    // The file's contents, or nothing when there is no usable file (missing, or
    // unreadable and then already set aside with its warning).
    std::optional<std::string> Load();

    // The loaded contents are damaged for `reason`: keep them aside and say so.
    void SetAside(const std::string& reason);

    // Replaces the file with `contents`; false (after at most one warning) on failure.
    bool Save(const std::string& contents);

    const std::string& Path() const { return path; }
    bool SaveFailing() const { return saveFailing; }
    // True when Load() found a file it could not read: nothing is saved this run.
    bool ReadFailed() const { return readFailed; }

private:
    std::string path;
    std::string what;
    bool saveFailing = false;
    bool damagedInPlace = false;
    bool readFailed = false;
};

} // namespace engine
