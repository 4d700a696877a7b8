// FileSettingsStore: the desktop's settings store, kept in "settings.json" inside the
// data folder given to its constructor (the entry point finds it with ResolveDataFolder).
//
// File format (UTF-8 JSON, one object):
//
//   {"format": "sinkshot-settings", "version": 1,
//    "values": {"PlayerCoin": {"int": 30}, "Volume": {"float": 0.8}, "PlayerPseudo": {"text": "Ada"}}}
//
// Each value is an object with exactly one member naming its kind. "int" holds a 32-bit
// integer. "float" holds the 32-bit float widened to double, which JSON prints so that it
// reads back bit for bit; NaN and the infinities, which JSON numbers cannot express, are
// written as the texts "NaN", "Infinity" and "-Infinity". "text" holds a string; bytes
// that are not valid UTF-8 are written as U+FFFD.
//
// Guarantees:
// - Loaded once, at construction. A missing file means a fresh install (no values).
// - A file that exists but cannot be read (permissions, an I/O error) is left as it is:
//   the store starts with no values, keeps every change in memory only for the run, says
//   so once (the storage refusal notice is due from the start), and never writes over
//   the file; the next start reads it again.
// - A file that does not parse, has another shape, format or version, or is no regular
//   file is never deleted: it is moved aside as "settings.json.damaged-<UTC time>[-N]",
//   the store starts with no values, and one warning line on stderr names both paths.
// - Every write rewrites the whole file atomically (AtomicFile::Replace), so a crash or a
//   kill at any moment leaves either the previous file or the new one, whole.
// - A write that fails keeps the old file intact and the value in memory, warns once
//   until a write succeeds again, and the next write saves every value in memory.
#pragma once

#include "engine/platform/DocumentFile.h"
#include "engine/platform/SettingsStore.h"

#include <string>

namespace engine {

class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(const std::string& folder);
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    const std::string& Path() const { return file.Path(); }
    // True while the latest write could not be saved.
    bool SaveFailing() const { return file.SaveFailing(); }

    // The file's text for `values`, and the reverse (false with `reason` when damaged).
    static std::string Encode(const std::map<std::string, SettingsValue>& values);
    static bool Decode(const std::string& text, std::map<std::string, SettingsValue>& values, std::string& reason);

protected:
    void Persist() override;

private:
    DocumentFile file;
};

} // namespace engine
