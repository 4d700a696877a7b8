// ResourcesState: the resource root, the template builders by path, the templates
// built so far and the files expected later (Resources.h). Held by the EngineContext.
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
};

} // namespace engine
