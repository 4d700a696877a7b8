// DocumentFile: loading, setting aside and saving one persistent document.
#include "engine/platform/DocumentFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <utility>

namespace engine {

namespace {
// Reasons may quote a damaged file, so control bytes are masked to keep the warning on
// one line.
void Warn(std::string line) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and turn into '?'.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    Log::Warning(line);
}
} // namespace

DocumentFile::DocumentFile(std::string path, std::string what) : path(std::move(path)), what(std::move(what)) {}

std::optional<std::string> DocumentFile::Load() {
    AtomicFile::RemoveStaleTemps(path);
    std::string contents;
    std::string error;
    switch (AtomicFile::Read(path, contents, error)) {
    case AtomicFile::ReadStatus::Ok:
        return contents;
    case AtomicFile::ReadStatus::Missing:
        return std::nullopt;
    case AtomicFile::ReadStatus::Unreadable:
        // The empty result alone looks the same as Missing to the caller; this flag tells the two
        // apart and makes Save() refuse before it touches the file.
        readFailed = true;
        Warn(what + " file '" + path + "' cannot be read (" + error +
             "); playing on values in memory this run, and leaving the file as it is");
        return std::nullopt;
    case AtomicFile::ReadStatus::Failed:
        SetAside(error);
        return std::nullopt;
    }
    return std::nullopt;
}

void DocumentFile::SetAside(const std::string& reason) {
    std::string movedTo;
    std::string error;
    if (AtomicFile::MoveAside(path, movedTo, error)) {
        Warn(what + " file '" + path + "' cannot be used (" + reason + "); moved it to '" + movedTo +
             "' and started from defaults");
        return;
    }
    // Save() reads this flag to retry the move before replacing anything. After a successful move
    // it stays false, so the next save simply creates a new file at the path.
    damagedInPlace = true;
    Warn(what + " file '" + path + "' cannot be used (" + reason + ") and could not be moved aside (" + error +
         "); started from defaults and will not overwrite it");
}

bool DocumentFile::Save(const std::string& contents) {
    // Load() has said so already; what the file holds is unknown, so it stays.
    if (readFailed) {
        saveFailing = true;
        return false;
    }
    std::string error;
    bool saved = false;
    // A move that succeeds here clears the flag and goes on to Replace() in the same call. One
    // that fails leaves `saved` false and hands its reason to the warning below.
    if (damagedInPlace) {
        std::string movedTo;
        if (AtomicFile::MoveAside(path, movedTo, error)) {
            damagedInPlace = false;
            Warn("moved the damaged " + what + " file '" + path + "' to '" + movedTo + "'");
        } else {
            error = "the damaged file there could not be moved aside: " + error;
        }
    }
    if (!damagedInPlace) saved = AtomicFile::Replace(path, contents, error);
    if (saved) {
        saveFailing = false;
        return true;
    }
    // saveFailing still holds the outcome of the previous call here, so it must be tested before
    // it is set: three failures in a row warn once, and a success in between arms the warning
    // again.
    if (!saveFailing) {
        Warn("could not save " + what + " to '" + path + "' (" + error +
             "); keeping the changes in memory and trying again at the next change");
    }
    saveFailing = true;
    return false;
}

} // namespace engine
