#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/Framework/Idle/MetaChests/IChestWindowService.h"

namespace game {

class ChestSpeedUpModule;
class UiWindowsManager;

// The home screen's chest widgets reach the chest window and the speed-ups through this service of the
// meta scene.
class ChestWindowService final : public IChestWindowService {
public:
    using Interfaces = engine::TypeList<IChestWindowService>;
    using Dependencies = engine::TypeList<UiWindowsManager&, ChestSpeedUpModule*>;

    ChestWindowService(UiWindowsManager& windows, ChestSpeedUpModule* speedUps)
        : _windows(windows), _speedUps(speedUps) {}

    bool CanSpeedUp() const override;
    void ShowChestWindow(const ChestState& chest, const ChestResourceData& data) override;
    void HideChestWindow() override;

private:
    UiWindowsManager& _windows;
    ChestSpeedUpModule* _speedUps;
};

}  // namespace game
