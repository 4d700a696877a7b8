// ResourcesState: the resource root, the template builders by path and the templates
// built so far (Resources.h). Held by the EngineContext.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

struct ResourcesState {
    std::string Root = "assets";
    std::map<std::string, Resources::TemplateBuilder> Builders;
    std::map<std::string, std::unique_ptr<SceneObject>> Templates;
};

} // namespace engine
