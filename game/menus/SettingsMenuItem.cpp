#include "game/menus/SettingsMenuItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SettingsMenuItem::Create() {
    // Found anew on every copy, so a copied entry points at its own parts.
    ImageItem = Object().GetComponent<engine::Image>();
    TransformItem = Object().GetComponent<engine::RectTransform>();
}
