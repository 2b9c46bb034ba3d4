/*
 * Declares the module that owns the ad buff services and answers for all of them together.
 * Construction only wires up the collaborators; Start must run before single buffs can be looked
 * up, as it reads the saved state and the definitions. After that, Tick drives the services and
 * the queries read them live, with no cached results kept here.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Progress/AdBuffs/AdBuffService.h"
#include "game/Progress/AdBuffs/AdBuffState.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/StatChange/StatChangeEvents.h"

namespace game {

class AdBuffGlobalConfig;
class IAdBuffFreeApplier;
class IAnalyticsProvider;
class IDefinitionsProvider;
class ILocksResolver;
class ITimeProvider;

// The ad buffs: one service per configured buff, built after sign-in over the saved record, ticked
// every frame, their running boosters handed to the player at a battle's start. The activation lock
// gates only what the screens and badges offer.
class AdBuffModule final : public MetaModuleBase<AdBuffState>,
                           public IAdBuffModule,
                           public IAfterAuthStartable,
                           public ITickableWrapper,
                           public IPlayerEffectsProvider {
public:
    using Interfaces = engine::TypeList<IModule, IAdBuffModule, IAfterAuthStartable, ITickableWrapper,
                                        IPlayerEffectsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<AdBuffState>&, ITimeProvider&, IDefinitionsProvider&,
                         const AdBuffGlobalConfig*, ILocksResolver&, IAdBuffFreeApplier*, IAnalyticsProvider*,
                         engine::IPublisher<AdBuffAddedEvent>&, engine::IPublisher<AdBuffExpiredEvent>&,
                         engine::IPublisher<AdBuffAdAvailableEvent>&, engine::IPublisher<BeforeStatChanged>&,
                         engine::IPublisher<AfterStatChanged>&>;

    // The parameters follow the order of the Dependencies list above, so a change to one needs the
    // same change to the other. What is passed by reference is kept by reference and must outlive
    // the module.
    AdBuffModule(LazyState<AdBuffState>& state, ITimeProvider& time, IDefinitionsProvider& definitions,
                 const AdBuffGlobalConfig* global, ILocksResolver& locks, IAdBuffFreeApplier* freeApplier,
                 IAnalyticsProvider* analytics, engine::IPublisher<AdBuffAddedEvent>& added,
                 engine::IPublisher<AdBuffExpiredEvent>& expired,
                 engine::IPublisher<AdBuffAdAvailableEvent>& adAvailable,
                 engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                 engine::IPublisher<AfterStatChanged>& afterStatChanged);

    // Builds the services; again does nothing.
    void Start() override;
    void Tick() override;
    // Appends to the results and leaves what other providers put there.
    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;

    // Throws KeyNotFoundException for a name without a service.
    AdBuffService& GetBuffService(std::string_view name);
    // Throws InvalidOperationException without buffs.
    engine::TimeSpan GetBuffMaxDuration() const;
    // Asks about the feature as a whole, not about one buff.
    bool IsUnlocked() const override;
    // Also gives the wave that the lock waits for, for display; 0 when the lock is not about
    // waves.
    bool IsUnlocked(std::int32_t& wave) const override;
    bool CanPumpAnyBuffForAd() const;
    bool CanPumpAnyBuffForFree() const;
    // True while the feature is unlocked and at least one buff is inactive.
    bool AnyBuffNotPumped() const override;
    bool IsPoiActive() const;
    // Counts each buff's level from one, whether or not the buff is running.
    std::int32_t GetTotalLevelsSum() const override;
    bool IsParamTypeBuffed(ParamType type) const override;
    // Stays false after Start when no buffs are configured.
    bool Started() const { return !_buffs.empty(); }

private:
    ITimeProvider& _time;
    IDefinitionsProvider& _definitions;
    // May be null; both lock queries allow for it.
    const AdBuffGlobalConfig* _global;
    ILocksResolver& _locks;
    IAdBuffFreeApplier* _freeApplier;
    IAnalyticsProvider* _analytics;
    // Bundles the five publishers, so that each service gets them as one argument.
    AdBuffPublishers _publishers;
    // In the definitions' order.
    std::vector<std::unique_ptr<AdBuffService>> _services;
    // Finds a service by its config's id. The pointers are borrowed from the vector above, so a
    // service must not be removed there alone. The transparent comparison lets a string_view be
    // looked up without building a string.
    std::map<std::string, AdBuffService*, std::less<>> _buffs;
};

}  // namespace game
