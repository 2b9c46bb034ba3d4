/*
 * Caches the resolved manager in a Ref and goes back to the container whenever that Ref yields
 * null.
 */
#include "game/Core/App/UI/LazyUI.h"

#include "game/Core/App/UI/UiWindowsManager.h"

namespace game {

UiWindowsManager& LazyUI::Value() {
    if (UiWindowsManager* ui = _ui.Get()) return *ui;
    UiWindowsManager& resolved = _objectResolver.Resolve<UiWindowsManager>();
    _ui = engine::Ref<UiWindowsManager>(resolved);
    return resolved;
}

}  // namespace game
