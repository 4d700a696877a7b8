// AssetPackage: asset files that come in one piece after start: the browser build fetches
// what its first screen does not need once that screen is drawn. The package's index, a
// small JSON file that ships with the first assets, gives each file's path under the
// resource root and its size; the files follow one another in the package's bytes, in
// the index's order, and fill them:
//   {"size": 107520, "files": [{"path": "Sounds/shoot.wav", "size": 3644}, ...]}
// Expect() tells Resources that those files are on their way; Unpack() writes them under
// the root once the bytes are in, and each one arrives. An index or a package that does not
// hold together is refused with a reason, and nothing is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetPackage {
public:
    struct Entry {
        std::string Path; // relative to the resource root
        size_t Offset = 0; // where its bytes begin in the package
        size_t Size = 0;
    };

    static std::optional<AssetPackage> FromIndex(const std::string& indexText, std::string* error = nullptr);

    const std::vector<Entry>& Entries() const { return entries; }
    size_t Size() const { return size; }

    // Every file of the package is expected (Resources::ExpectFile).
    void Expect() const;
    // Writes every file under the resource root from the package's bytes; each arrives,
    // written or not (a file that could not be written is then simply missing). False,
    // with the reason, when the bytes are not this package's or a file was not written.
    bool Unpack(const std::string& bytes, std::string* error = nullptr) const;

private:
    std::vector<Entry> entries;
    size_t size = 0;
};

} // namespace engine
