/*
 * Resolves load paths to files under the root and turns them into clips, materials and sprite
 * paths, and builds templates on demand. The loaders go through FindFile, which accepts a file on
 * disk or one still expected, so a found path may not be readable yet. Found files, parsed
 * materials and built templates are kept in the bound ResourcesState, and later calls answer from
 * there.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourcesState.h"
#include "engine/core/BoundState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace engine {

namespace {
std::string& RootDir() { return BoundState<ResourcesState>::Get().Root; }
// Only hits are remembered. A miss asks the disk again next time, so a file written later is still
// found.
bool IsFile(const std::string& path) {
    std::set<std::string>& found = BoundState<ResourcesState>::Get().FilesFound;
    if (found.count(path)) return true;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    found.insert(path);
    return true;
}
// Clamped before the cast, since converting a double outside the range of uint8_t is undefined.
// Fractions are cut off: 12.9 gives 12, 300 gives 255, and anything but a number gives 255.
uint8_t Channel(const nlohmann::json& v) {
    if (!v.is_number()) return 255;
    const double d = v.get<double>();
    return static_cast<uint8_t>(d < 0 ? 0 : (d > 255 ? 255 : d));
}
} // namespace

void Resources::SetRoot(const std::string& directory) {
    ResourcesState& resources = BoundState<ResourcesState>::Get();
    resources.Root = directory;
    resources.FilesFound.clear();
    // Materials are kept by load path, which does not name the root, so old ones would answer for
    // files of the new root.
    resources.Materials.clear();
}
const std::string& Resources::Root() { return RootDir(); }

std::optional<std::string> Resources::FindFile(const std::string& path, std::initializer_list<const char*> extensions) {
    // Load paths are relative and never climb out of the resource root.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
    const std::set<std::string>& expected = BoundState<ResourcesState>::Get().Expected;
    // The order of the extensions is their priority: with .mp3 before .wav, an expected .mp3 wins
    // over a .wav already on disk.
    for (const char* ext : extensions) {
        std::string file = RootDir() + "/" + path + ext;
        if (IsFile(file) || expected.count(path + ext)) return file;
    }
    return std::nullopt;
}

void Resources::ExpectFile(const std::string& relativePath) { BoundState<ResourcesState>::Get().Expected.insert(relativePath); }
void Resources::FileArrived(const std::string& relativePath) { BoundState<ResourcesState>::Get().Expected.erase(relativePath); }
void Resources::StopExpecting() { BoundState<ResourcesState>::Get().Expected.clear(); }
const std::set<std::string>& Resources::ExpectedFiles() { return BoundState<ResourcesState>::Get().Expected; }

bool Resources::Expected(const std::string& filePath) {
    const std::set<std::string>& expected = BoundState<ResourcesState>::Get().Expected;
    const std::string prefix = RootDir() + "/";
    if (expected.empty() || filePath.compare(0, prefix.size(), prefix) != 0) return false;
    // Expected files are kept relative to the root, so the prefix is cut off: with the root
    // "assets", "assets/Sounds/shoot.wav" is looked up as "Sounds/shoot.wav".
    return expected.count(filePath.substr(prefix.size())) != 0;
}

// C stdio, not iostreams: std::ifstream alone brings about 80 KB of iostreams and locale
// code into the browser build.
std::optional<std::string> Resources::ReadFile(const std::string& filePath) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(filePath.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) bytes.append(chunk, n);
    // fread gives 0 both at the end and on an error. Only ferror tells them apart, so a half-read
    // file is never passed on as whole; an empty file gives an empty string.
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path) {
    auto file = FindFile(path, {".mp3", ".wav"});
    if (!file) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{path, *file});
}

bool Resources::IsAudioFile(const std::string& file) {
    const auto endsWith = [&file](const char* ext) {
        const size_t n = std::char_traits<char>::length(ext);
        // The size must be greater than the extension's, so a bare ".mp3" does not count. Case
        // matters.
        return file.size() > n && file.compare(file.size() - n, n, ext) == 0;
    };
    return endsWith(".mp3") || endsWith(".wav");
}

std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) {
    std::map<std::string, Material>& materials = BoundState<ResourcesState>::Get().Materials;
    // Each caller gets a copy of its own, so changing a loaded material leaves the kept one as it
    // was.
    if (auto kept = materials.find(path); kept != materials.end()) return std::make_shared<Material>(kept->second);
    auto file = FindFile(path, {".mat"});
    if (!file) return nullptr;
    auto text = ReadFile(*file);
    // An expected file that is not there yet ends here. Nothing is kept for it, so a later load
    // can still succeed.
    if (!text) return nullptr;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("material " + *file + " does not parse; using white");
        return std::make_shared<Material>(Material{path});
    }
    auto material = std::make_shared<Material>();
    material->Path = path;
    // A field of the wrong shape is passed over and leaves the material's default. Three channels
    // are enough; the alpha is then 255.
    if (auto c = json.find("color"); c != json.end() && c->is_array() && c->size() >= 3) {
        material->Color = {Channel((*c)[0]), Channel((*c)[1]), Channel((*c)[2]),
                           c->size() > 3 ? Channel((*c)[3]) : uint8_t{255}};
    }
    if (auto t = json.find("texture"); t != json.end() && t->is_string()) material->TexturePath = t->get<std::string>();
    if (auto o = json.find("offset"); o != json.end() && o->is_array() && o->size() == 2 && (*o)[0].is_number() &&
                                      (*o)[1].is_number())
        material->TextureOffset = {(*o)[0].get<float>(), (*o)[1].get<float>()};
    if (auto u = json.find("unlit"); u != json.end() && u->is_boolean()) material->Unlit = u->get<bool>();
    materials.emplace(path, *material);
    return material;
}

Material Resources::LoadMaterialOr(const std::string& path, Color32 fallback) {
    if (auto material = LoadMaterial(path)) return *material;
    Material plain;
    plain.Path = path;
    plain.Color = fallback;
    return plain;
}

std::string Resources::LoadSprite(const std::string& path) {
    // Gives back the load path itself, without root or extension, so the result can go through
    // FindFile again.
    return FindFile(path, {".png"}) ? path : std::string();
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    ResourcesState& resources = BoundState<ResourcesState>::Get();
    resources.Builders[path] = std::move(builder);
    // The next LoadTemplate then uses the new builder. This destroys the template built before, so
    // pointers to it must not be used after registering its path again.
    resources.Templates.erase(path);
}

// The map keeps ownership and the caller only borrows the pointer, which holds until the template
// is erased or cleared.
SceneObject* Resources::LoadTemplate(const std::string& path) {
    ResourcesState& resources = BoundState<ResourcesState>::Get();
    auto& templates = resources.Templates;
    if (auto it = templates.find(path); it != templates.end()) return it->second.get();
    auto b = resources.Builders.find(path);
    if (b == resources.Builders.end()) return nullptr;
    auto built = b->second();
    SceneObject* ref = built.get();
    // A null from the builder is kept too, so that builder is not called again for this path.
    templates[path] = std::move(built);
    return ref;
}

} // namespace engine
