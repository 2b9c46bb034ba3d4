#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/LevelMode.h"
#include "game/Meta/ModePopUp/ModePopUpState.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class HardModeConfig;
class ILocksResolver;
class UiWindowsManager;

// Announces a progression mode once, when it becomes available: so far the hard mode, as soon as its
// activation lock opens. The record remembers for good that the announcement was closed.
class ModePopUpModule final : public MetaModuleBase<ModePopUpState>, public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<IModule, IStartUpPopUp>;
    using Dependencies = engine::TypeList<LazyState<ModePopUpState>&, ILocksResolver&, const HardModeConfig&>;

    static constexpr std::string_view HARD_MODE_PREFAB = "ModePopUp_Hard";

    ModePopUpModule(LazyState<ModePopUpState>& state, ILocksResolver& locksResolver,
                    const HardModeConfig& hardModeConfig)
        : MetaModuleBase(state, "game::ModePopUpModule"),
          _locksResolver(locksResolver),
          _hardModeConfig(hardModeConfig) {}

    // Records a newly unlocked mode, then whether some recorded mode was not announced yet.
    bool ShouldShow();
    // Adds the hard mode's entry the first time its activation lock is found open.
    void CheckUnlocks();
    // The first recorded mode not announced yet, None when there is none.
    LevelMode GetPopUpModeToShow();
    static std::string GetPrefabName(LevelMode mode);
    // Shows the announcement of the next mode and marks it announced once the window has been closed; a
    // cancelled wait marks nothing, so the announcement comes again at a later visit.
    engine::Task<void> ShowPopUp(UiWindowsManager& windows, engine::CancellationToken cancellation);
    void SetShown(LevelMode mode);

    WindowType Kind() const override { return WindowType::HardModeAvailablePopUp; }
    bool ShouldShowStartUpPopUp() override { return ShouldShow(); }
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override {
        return ShowPopUp(windows, std::move(cancellation));
    }

private:
    ILocksResolver& _locksResolver;
    const HardModeConfig& _hardModeConfig;
};

}  // namespace game
