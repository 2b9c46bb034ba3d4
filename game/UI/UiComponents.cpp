/*
 * Hands the window manager and the downloadable content window, by type, to the engine's component
 * registry.
 */
#include "game/UI/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/UI/SceneLoading/DownloadableContentWindow.h"
#include "game/UI/UiWindowsManager.h"

namespace game {

void RegisterUiComponents() {
    engine::RegisterComponent<UiWindowsManager>();
    engine::RegisterComponent<DownloadableContentWindow>();
}

}  // namespace game
