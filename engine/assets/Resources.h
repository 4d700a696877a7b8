// Resources: files under the resource root (assets/), loaded by their path without
// extension ("Sounds/shoot" is assets/Sounds/shoot.mp3), and object templates that the
// game builds in code and registers under a path ("Prefabs/Boost").
// A missing resource gives null with no error: callers decide what absence means.
// Files may also be expected: on their way, not there yet (the browser fetches what the
// first screen does not need after the first frame). An expected file counts as found,
// so a sprite or clip named before it arrives is the real one, and whoever reads the
// file asks Expected() first and waits rather than giving up.
// The root, the builders, the templates and the expected files live in the EngineContext.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

class SceneObject;

class Resources {
public:
    static void SetRoot(const std::string& directory);
    static const std::string& Root();

    // The file for a load path with one of the given extensions, if it exists or is expected.
    static std::optional<std::string> FindFile(const std::string& path, std::initializer_list<const char*> extensions);
    static std::optional<std::string> ReadFile(const std::string& filePath);

    // Files relative to the root ("Sounds/shoot.wav") that will arrive later.
    static void ExpectFile(const std::string& relativePath);
    static void FileArrived(const std::string& relativePath);
    // They will not come after all (their download failed): each is missing from now on.
    static void StopExpecting();
    // Whether a file path as FindFile gives it (under the root) is expected, not there yet.
    static bool Expected(const std::string& filePath);
    static const std::set<std::string>& ExpectedFiles();

    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
    // Whether a file is of a kind LoadAudioClip finds (by its extension: .mp3, .wav).
    static bool IsAudioFile(const std::string& file);
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    // The material at `path`, or a plain one of `fallback` colour when it is missing.
    static Material LoadMaterialOr(const std::string& path, Color32 fallback);
    // A picture's load path if its file exists ("Images/rank-gold"), else empty.
    static std::string LoadSprite(const std::string& path);

    using TemplateBuilder = std::function<std::unique_ptr<SceneObject>()>;
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    // The template for a path, built on first use and kept; null if none is registered.
    static SceneObject* LoadTemplate(const std::string& path);
};

} // namespace engine
