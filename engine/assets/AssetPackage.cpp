/*
 * Turns a package's JSON index into a checked list of entries, then cuts the package's bytes into
 * files by that list. FromIndex does all the checking of paths and sizes, so Expect and Unpack can
 * use the entries as they are. Expect comes before the bytes are in, and Unpack ends the wait for
 * each file through Resources.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace engine {

namespace {
// Returns false so that a bool caller can report and leave in one statement; a null `error` drops
// the reason.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A load path's file: relative, inside the root, no empty or climbing parts.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        // The last part has no slash after it, so its end is the path's size. "Sounds/shoot.wav"
        // gives the parts 0 to 6 and 7 to 16, then `start` is 17 and the loop ends.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ReadSize(const nlohmann::json& value, size_t& out) {
    // Refuses negative numbers, fractions and text, which would otherwise be converted to a wrong
    // size.
    if (!value.is_number_unsigned()) return false;
    out = value.get<size_t>();
    return true;
}

// Makes the folders of a file path under `root` that are not there yet.
void MakeFolders(const std::string& root, const std::string& relativePath) {
    // Parents come first: "a/b/c.wav" makes "a", then "a/b". The result of mkdir is ignored
    // because the folder may be there already; a real failure shows when the file cannot be
    // opened.
    for (size_t slash = relativePath.find('/'); slash != std::string::npos; slash = relativePath.find('/', slash + 1))
        ::mkdir((root + "/" + relativePath.substr(0, slash)).c_str(), 0755);
}

bool WriteWhole(const std::string& file, const char* bytes, size_t size) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) return false;
    if (size > 0 && std::fwrite(bytes, 1, size, out.get()) != size) return false;
    // Flushed here because the result of the closing fclose is lost, and a full disk may show only
    // when buffered bytes go out.
    return std::fflush(out.get()) == 0;
}
} // namespace

std::optional<AssetPackage> AssetPackage::FromIndex(const std::string& indexText, std::string* error) {
    const auto json = nlohmann::json::parse(indexText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fail(error, "the index is not a JSON object");
        return std::nullopt;
    }
    AssetPackage package;
    const auto files = json.find("files");
    if (!json.contains("size") || !ReadSize(json["size"], package.size) || files == json.end() || !files->is_array()) {
        Fail(error, "the index needs a size and a list of files");
        return std::nullopt;
    }
    size_t offset = 0;
    for (const auto& file : *files) {
        Entry entry;
        if (!file.is_object() || !file.contains("path") || !file["path"].is_string() || !file.contains("size") ||
            !ReadSize(file["size"], entry.Size)) {
            Fail(error, "a file of the index needs a path and a size");
            return std::nullopt;
        }
        entry.Path = file["path"].get<std::string>();
        if (!SafePath(entry.Path)) {
            Fail(error, "the index names a file outside the assets: " + entry.Path.substr(0, 80));
            return std::nullopt;
        }
        // `offset` never passes the package's size, so the subtraction cannot wrap, while adding
        // the two sizes could. With a size of 100 and `offset` at 60, an entry of 50 is refused
        // because only 40 are left.
        if (entry.Size > package.size - offset) {
            Fail(error, "the index places " + entry.Path + " past the package's end");
            return std::nullopt;
        }
        entry.Offset = offset;
        offset += entry.Size;
        package.entries.push_back(std::move(entry));
    }
    if (offset != package.size) {
        Fail(error, "the index's files do not fill the package's size");
        return std::nullopt;
    }
    return package;
}

void AssetPackage::Expect() const {
    for (const Entry& entry : entries) Resources::ExpectFile(entry.Path);
}

bool AssetPackage::Unpack(const std::string& bytes, std::string* error) const {
    // The entries add up to exactly `size`, so this one check keeps every read below inside
    // `bytes`.
    if (bytes.size() != size)
        return Fail(error, "the package has " + std::to_string(bytes.size()) + " bytes, its index says " +
                               std::to_string(size));
    const std::string& root = Resources::Root();
    std::string unwritten;
    for (const Entry& entry : entries) {
        MakeFolders(root, entry.Path);
        // A failed write does not stop the loop, so the other files still get their chance; the
        // last path that failed is the one reported.
        if (!WriteWhole(root + "/" + entry.Path, bytes.data() + entry.Offset, entry.Size)) unwritten = entry.Path;
        Resources::FileArrived(entry.Path);
    }
    if (!unwritten.empty()) return Fail(error, "cannot write " + root + "/" + unwritten);
    return true;
}

} // namespace engine
