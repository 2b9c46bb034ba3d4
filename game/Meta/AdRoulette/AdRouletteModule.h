#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Meta/AdRoulette/AdRoulette.h"
#include "game/Meta/AdRoulette/AdRouletteState.h"

namespace engine {
class Container;
}

namespace game {

class ILocksResolver;

// The daily ad roulette of the main screen: FreeRolls free spins a day, then AdRolls spins paid by an
// ad, one at a time; its wheel's pity, total spins and fixed rewards carry over from day to day.
class AdRouletteModule final : public MetaModuleBase<AdRouletteState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies =
        engine::TypeList<const AdRouletteModuleConfig&, engine::Container&, LazyState<AdRouletteState>&>;

    AdRouletteModule(const AdRouletteModuleConfig& config, engine::Container& resolver,
                     LazyState<AdRouletteState>& state);
    ~AdRouletteModule() override;

    bool IsAvailable();
    bool CanClaimForFree();
    bool CanClaimForAd();
    void GetAdRollsCount(std::int32_t& remaining, std::int32_t& total);
    bool SkipRollAnimation() { return State().SkipRollAnimation; }
    void SetSkipRollAnimation(bool skip);
    // The day's spins start over.
    void Reset() override;
    // Made on first use (after sign-in), with the progress started over when the reward set changed.
    AdRoulette& Roulette();
    const AdRouletteModuleConfig& Config() const { return _config; }

private:
    const AdRouletteModuleConfig& _config;
    engine::Container& _resolver;
    std::unique_ptr<AdRoulette> _roulette;
    engine::Subscription _rolls;
};

}  // namespace game
