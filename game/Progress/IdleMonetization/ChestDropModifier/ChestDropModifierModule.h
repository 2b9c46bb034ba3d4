#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Progress/Equipment/LootBox/IChestDropModifierModule.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class ChestDropModifierModuleConfig;
class ILocksResolver;
class ITimeProvider;

// The chest drop boost: a timer fed by rewarded ads; while it runs every loot-box pull that takes extra
// parts draws more. Each ad adds a fixed time up to a cap; ticked every frame, it clears itself once
// over. Its start-up pop-up is offered once per run of the game while it is unlocked and not running.
class ChestDropModifierModule final : public MetaModuleBase<ChestDropModifierModuleState>,
                                      public IChestDropModifierModule,
                                      public ITickableWrapper {
public:
    using Interfaces = engine::TypeList<IModule, IChestDropModifierModule, ITickableWrapper>;
    using Dependencies =
        engine::TypeList<LazyState<ChestDropModifierModuleState>&, const ChestDropModifierModuleConfig&,
                         ILocksResolver&, ITimeProvider&>;

    ChestDropModifierModule(LazyState<ChestDropModifierModuleState>& state,
                            const ChestDropModifierModuleConfig& config, ILocksResolver& locks,
                            ITimeProvider& time);

    bool IsUnlocked() const;
    bool IsStarted() const;
    // Until the end when started, else zero.
    engine::TimeSpan TimeLeft() const;
    bool Active() override;
    bool CanWatchAd() const;
    bool ShowPoi() const;
    engine::TimeSpan MaxDuration() const;
    engine::TimeSpan MinDuration() const;
    std::int32_t PoolAdditionalParts() override;
    bool ShouldShowPopUp() const;

    // One ad watched: adds AddTime to a running boost, capped at MaxTime, or starts one.
    void Activate();
    // Clears an ended boost.
    void Tick() override;
    void SetPopUpShown() { _popUpShownInThisSession = true; }

    Event<> OnStateChanged;

private:
    bool IsActive() const;

    const ChestDropModifierModuleConfig& _config;
    ILocksResolver& _locks;
    ITimeProvider& _time;
    bool _popUpShownInThisSession = false;
};

}  // namespace game
