#pragma once

#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "game/Battle/LevelSpace/IHudScreen.h"

namespace game {

class HudScreen;
class IdleLevelDataHolder;
class UiWindowsManager;

// The battle's HUD as the battle's flow holds it: the first showing opens the screen of the run's mode
// through the window manager, so the screen's widgets find the level's scenario already made.
class HudScreenOpener final : public IHudScreen {
public:
    using Dependencies = engine::TypeList<UiWindowsManager&, IdleLevelDataHolder&>;
    HudScreenOpener(UiWindowsManager& windowsManager, IdleLevelDataHolder& levelDataHolder)
        : _windowsManager(windowsManager), _levelDataHolder(levelDataHolder) {}

    void Show() override;
    void Hide() override;
    // The screen once it was opened, else null.
    HudScreen* Screen() const;

private:
    UiWindowsManager& _windowsManager;
    IdleLevelDataHolder& _levelDataHolder;
    engine::Ref<HudScreen> _screen;
};

}  // namespace game
