// ResourcesState: the resource root, the template builders by path, the templates built
// so far, the files expected later (Resources.h) and what earlier loads found. Private to
// its folder; held and bound by the EngineContext.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

struct ResourcesState {
    std::string Root = "assets";
    std::map<std::string, Resources::TemplateBuilder> Builders;
    std::map<std::string, std::unique_ptr<SceneObject>> Templates;
    std::set<std::string> Expected; // relative to the root
    // What earlier loads found, so a repeated load (a sound or a material asked for at
    // every shot) asks the file system nothing: the files that exist (full paths; the
    // resource files never go away during a run) and the materials parsed from them.
    std::set<std::string> FilesFound;
    std::map<std::string, Material> Materials;
};

} // namespace engine
