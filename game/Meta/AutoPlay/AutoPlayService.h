#pragma once

#include <memory>
#include <optional>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Meta/AutoPlay/AutoPlaySettings.h"

namespace engine {
class Container;
}

namespace game {

class AutoClaimQuestController;
class AutoHardModeEffectCardController;
class AutoPlayModule;
class AutoQuickAdController;
class AutoReviveController;
class AutoSkillController;
class AutoStatUpgradeController;
class BattleRunData;
class IdleLevelDataHolder;
class Level;

// Starts and stops auto play in a battle scene: each activation starts the controllers whose toggles
// are on and ends with its cancellation. The run record remembers that auto play is on, so the run's
// next chapter scene resumes it once its waves run.
class AutoPlayService final : public engine::IAsyncStartEntry, public engine::IDisposable {
public:
    using Dependencies =
        engine::TypeList<AutoPlayModule&, BattleRunData&, engine::Container&, Level*, IdleLevelDataHolder&>;

    AutoPlayService(AutoPlayModule& module, BattleRunData& battleRunData, engine::Container& resolver,
                    Level* level, IdleLevelDataHolder& levelData);
    ~AutoPlayService() override;

    // Injects the controllers (the hard-mode one in hard mode only), then resumes auto play when an
    // earlier chapter scene of the run had it on.
    engine::Task<void> StartAsync(engine::CancellationToken token) override;
    // Starts auto play with the saved toggles, or restarts it when they changed since its start; with all
    // toggles off it stops auto play or stays off.
    void EnableAutoPlay();
    void DisableAutoPlay();
    // Cancels the activation; the run record keeps its flag for the next chapter scene.
    void Dispose() override;

    engine::ReadOnlyReactiveProperty<bool>& IsEnabled() { return _isEnabled; }
    bool IsRunning() const { return _cts && !_cts->IsCancellationRequested(); }
    // The current activation's token (none before the first one).
    engine::CancellationToken ActivationToken() const {
        return _cts ? _cts->Token() : engine::CancellationToken();
    }

    AutoStatUpgradeController& StatUpgrades() { return *_statUpgrade; }
    AutoSkillController& Skills() { return *_skills; }
    AutoQuickAdController& QuickAds() { return *_quickAds; }
    AutoReviveController& Revive() { return *_revive; }
    AutoClaimQuestController& Quests() { return *_quests; }
    AutoHardModeEffectCardController& EffectCards() { return *_effectCards; }

private:
    bool IsHardMode() const;

    AutoPlayModule& _module;
    BattleRunData& _battleRunData;
    engine::Container& _resolver;
    Level* _level;
    IdleLevelDataHolder& _levelData;
    std::unique_ptr<AutoStatUpgradeController> _statUpgrade;
    std::unique_ptr<AutoSkillController> _skills;
    std::unique_ptr<AutoQuickAdController> _quickAds;
    std::unique_ptr<AutoReviveController> _revive;
    std::unique_ptr<AutoClaimQuestController> _quests;
    std::unique_ptr<AutoHardModeEffectCardController> _effectCards;
    bool _injected = false;
    engine::ReactiveProperty<bool> _isEnabled{false};
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    AutoPlaySettings _settings;
};

}  // namespace game
