/*
 * Keeps the daily spin limits of the ad roulette and owns its wheel. The wheel is built on the
 * first call to Roulette(), which also subscribes to roll messages; from then on each spin of this
 * wheel raises the saved RollsCount that the claim checks compare with the configured limits.
 * Changes to the state are followed by SetChanged.
 */
#include "game/Meta/AdRoulette/AdRouletteModule.h"

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/messaging/IPublisher.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"

namespace game {

AdRouletteModule::AdRouletteModule(const AdRouletteModuleConfig& config, engine::Container& resolver,
                                   LazyState<AdRouletteState>& state)
    : MetaModuleBase(state, engine::TypeNameOf<AdRouletteModule>()), _config(config), _resolver(resolver) {}

AdRouletteModule::~AdRouletteModule() = default;

AdRoulette& AdRouletteModule::Roulette() {
    if (_roulette) return *_roulette;
    AdRouletteState& state = State();
    const AdRouletteConfig& roulette = _config.Roulette;
    // With the flag on, a stored version 1 against a configured 2 clears the spins and the wheel's
    // counters. This comes before the wheel is built, because the wheel is handed state.Roulette
    // to work on.
    if (roulette.ResetRewardsProgressAfterUpdate && roulette.RewardsVersion != state.LastRewardsVersion) {
        state.LastRewardsVersion = roulette.RewardsVersion;
        state.RollsCount = 0;
        state.Roulette = RouletteState{};
        state.SetChanged();
    }
    _roulette = std::make_unique<AdRoulette>(
        roulette, state.Roulette, _resolver.Resolve<engine::IPublisher<RouletteRollEvent>>(),
        _resolver.Resolve<engine::IPublisher<FixedRewardCollectedEvent>>(),
        _resolver.Resolve<RewardsApplier>(), _resolver.Resolve<RewardsRandom>().Generator,
        [this] { return CanClaimForFree(); }, [this] { return CanClaimForAd(); });
    _rolls = _resolver.Resolve<engine::ISubscriber<RouletteRollEvent>>().Subscribe(
        [this](const RouletteRollEvent& e) {
            // The message is shared between roulettes, so only this wheel's spins count.
            if (e.Source != AdRoulette::RouletteId) return;
            State().RollsCount += e.Count;
            State().SetChanged();
        });
    return *_roulette;
}

bool AdRouletteModule::IsAvailable() {
    return _resolver.Resolve<ILocksResolver>().IsUnlocked(_config.Lock.get());
}

bool AdRouletteModule::CanClaimForFree() {
    return State().RollsCount < _config.FreeRolls;
}

bool AdRouletteModule::CanClaimForAd() {
    // With 1 free and 5 ad spins this holds for counts 0 to 5, so it is also true while a free
    // spin is left.
    return State().RollsCount < _config.FreeRolls + _config.AdRolls;
}

void AdRouletteModule::GetAdRollsCount(std::int32_t& remaining, std::int32_t& total) {
    total = _config.AdRolls;
    remaining = _config.AdRolls + _config.FreeRolls - State().RollsCount;
    // With 1 free and 5 ad spins, a count of 0 gives 6, cut to 5; a count of 3 gives 3.
    if (remaining > total) remaining = total;
}

void AdRouletteModule::SetSkipRollAnimation(bool skip) {
    State().SkipRollAnimation = skip;
    State().SetChanged();
}

void AdRouletteModule::Reset() {
    State().RollsCount = 0;
    State().SetChanged();
}

}  // namespace game
