#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "game/Data/UiWindowShowType.h"
#include "game/UI/MainScreen/HomeWindow.h"

namespace game {

class UiWindowsManager;

// The gate of the pop-ups the player did not ask for: whether one may open now over the home tab only or
// anywhere, under the tutorial's lock, the lock of the windows that forbid pop-ups while they are shown
// and the developer console's. Asking allocates nothing. One per scene scope.
class UiWindowPopUpsHelper final : public engine::IStartEntry {
public:
    using Dependencies = engine::TypeList<UiWindowsManager&>;

    explicit UiWindowPopUpsHelper(UiWindowsManager& windows) : _windows(windows) {}

    // Keeps the home window of the meta screen's home tab, when the scene shows a meta screen.
    void Start() override;

    // Throws ArgumentOutOfRangeException for a value outside UiWindowShowType.
    bool CanShowPopUps(UiWindowShowType showType) const;

    // The home window is known and active in the hierarchy.
    bool MainTabActive() const;
    // Some awaitable window the manager holds is shown.
    bool AnyAwaitableWindowOpened() const;
    // Some window the manager holds that forbids pop-ups has its object active.
    bool WindowsLock() const;

    bool TutorialLock = false;
    bool ExtraLock = false;
    void SetTutorialBlockForPopUps(bool value) { TutorialLock = value; }
    void CheatLock(bool value) { ExtraLock = value; }

private:
    UiWindowsManager& _windows;
    engine::Ref<HomeWindow> _homeWindow;
};

}  // namespace game
