#include "game/menus/SaveWarning.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"

void SaveWarning::Update() {
    if (!Banner) return;
    if (Banner->ActiveSelf()) {
        remaining -= engine::Time::DeltaTime();
        if (remaining <= 0.0f) Banner->SetActive(false);
        return;
    }
    // The store says it once a run, not once a scene load (the scene reloads after every battle).
    if (!engine::Settings::Store().TakeRefusalNotice()) return;
    remaining = ShowSeconds;
    Banner->SetActive(true);
}
