/*
 * Keeps a record per unlocked mode and shows the window for one that is still unannounced.
 * ShouldShow updates the record and must have returned true before ShowPopUp runs, since ShowPopUp
 * does not check for None.
 */
#include "game/Meta/ModePopUp/ModePopUpModule.h"

#include "engine/scene/Ref.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ModePopUp/ModePopUpWindow.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

bool ModePopUpModule::ShouldShow() {
    CheckUnlocks();
    return GetPopUpModeToShow() != LevelMode::None;
}

void ModePopUpModule::CheckUnlocks() {
    auto& data = State().Data;
    // An existing entry is left alone, so its IsShown survives and the state is not marked changed
    // again.
    if (data.contains(LevelMode::Hard)) return;
    if (!_locksResolver.IsUnlocked(_hardModeConfig.ActivationLock())) return;
    data.emplace(LevelMode::Hard, ModePopUpStateData{});
    State().SetChanged();
}

LevelMode ModePopUpModule::GetPopUpModeToShow() {
    // The map is ordered by LevelMode, so the lowest unannounced value wins.
    for (const auto& [mode, entry] : State().Data)
        if (!entry.IsShown) return mode;
    return LevelMode::None;
}

std::string ModePopUpModule::GetPrefabName(LevelMode mode) {
    return mode == LevelMode::Hard ? std::string(HARD_MODE_PREFAB) : std::string();
}

engine::Task<void> ModePopUpModule::ShowPopUp(UiWindowsManager& windows,
                                              engine::CancellationToken cancellation) {
    // Held across the wait, so the mode marked below is the one that was shown.
    const LevelMode mode = GetPopUpModeToShow();
    ModePopUpWindow::ShowData data;
    data.overridePrefabName = GetPrefabName(mode);
    ModePopUpWindow& window = windows.Show<ModePopUpWindow>(std::move(data), true);
    co_await window.WaitUntilShownAndClosed(cancellation);
    SetShown(mode);
}

void ModePopUpModule::SetShown(LevelMode mode) {
    auto& data = State().Data;
    if (auto it = data.find(mode); it != data.end()) it->second.IsShown = true;
    State().SetChanged();
}

}  // namespace game
