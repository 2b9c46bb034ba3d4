/*
 * Runs the ad buffs by spreading each question or tick over the services that Start builds, one
 * per configuration. Before Start there are no services: ticks do nothing, the yes-or-no questions
 * about buffs answer false, and the lookup by name and the longest duration throw. The activation
 * lock is asked anew on each call and does not stop ticking or the effects.
 */
#include "game/Progress/AdBuffs/AdBuffModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

AdBuffModule::AdBuffModule(LazyState<AdBuffState>& state, ITimeProvider& time,
                           IDefinitionsProvider& definitions, const AdBuffGlobalConfig* global,
                           ILocksResolver& locks, IAdBuffFreeApplier* freeApplier,
                           IAnalyticsProvider* analytics, engine::IPublisher<AdBuffAddedEvent>& added,
                           engine::IPublisher<AdBuffExpiredEvent>& expired,
                           engine::IPublisher<AdBuffAdAvailableEvent>& adAvailable,
                           engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                           engine::IPublisher<AfterStatChanged>& afterStatChanged)
    : MetaModuleBase(state, "game::AdBuffModule"),
      _time(time),
      _definitions(definitions),
      _global(global),
      _locks(locks),
      _freeApplier(freeApplier),
      _analytics(analytics),
      _publishers{added, expired, adAvailable, beforeStatChanged, afterStatChanged} {}

void AdBuffModule::Start() {
    // A second run would build another service for the same saved entry and tick it twice.
    if (!_services.empty()) return;
    AdBuffState& state = State();
    for (const AdBuffConfig* config : _definitions.GetAllOf<AdBuffConfig>()) {
        // Two configurations with one id would share one saved entry, so this is refused before
        // the entry is touched.
        if (_buffs.contains(config->Id()))
            throw engine::InvalidOperationException("Two ad buff configurations are named " + config->Id());
        // The index operator creates the entry for a buff that the save does not know yet; the
        // service then works on the entry inside the state, not on a copy.
        AdBuffData& data = state.Buffs[config->Id()];
        _services.push_back(std::make_unique<AdBuffService>(*config, data, state, _time, _publishers,
                                                            _analytics, _freeApplier));
        // The map borrows the pointer. The service lives on the heap, so growth of the vector does
        // not move it.
        _buffs.emplace(config->Id(), _services.back().get());
    }
}

void AdBuffModule::Tick() {
    for (const auto& service : _services) service->Tick();
}

void AdBuffModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    for (const auto& service : _services) {
        std::pair<const ParamModificatorBoosterData*, std::int32_t> active;
        // A running buff without a booster adds nothing. The number paired with the booster is
        // passed on as a float, tied to no equipment slot.
        if (service->TryGetActiveBoosters(active) && active.first)
            results.emplace_back(active.first, static_cast<float>(active.second), EquipType::None);
    }
}

AdBuffService& AdBuffModule::GetBuffService(std::string_view name) {
    auto found = _buffs.find(name);
    if (found == _buffs.end()) throw engine::KeyNotFoundException("No ad buff named " + std::string(name));
    return *found->second;
}

engine::TimeSpan AdBuffModule::GetBuffMaxDuration() const {
    if (_services.empty()) throw engine::InvalidOperationException("There are no ad buffs");
    // Starts from a real buff, which is why the empty case has to throw first. Limits of 2, 8 and
    // 4 hours give 8 hours.
    engine::TimeSpan longest = _services.front()->MaxDuration();
    for (const auto& service : _services) longest = std::max(longest, service->MaxDuration());
    return longest;
}

bool AdBuffModule::IsUnlocked() const {
    // Without a global config the resolver gets a null lock and decides the answer itself.
    return _locks.IsUnlocked(_global ? _global->ActivationLock.get() : nullptr);
}

bool AdBuffModule::IsUnlocked(std::int32_t& wave) const {
    const auto* waves =
        _global ? dynamic_cast<const ByCompletedWavesLock*>(_global->ActivationLock.get()) : nullptr;
    // The wave is written whether or not the lock is open. It is 0 when there is no config, no
    // lock or a lock of another kind, so 0 does not mean unlocked.
    wave = waves ? waves->Wave : 0;
    return IsUnlocked();
}

bool AdBuffModule::CanPumpAnyBuffForAd() const {
    // While locked, the services are not asked; with no services the answer is false.
    return IsUnlocked() && std::any_of(_services.begin(), _services.end(),
                                       [](const auto& service) { return service->CooldownInactive(); });
}

bool AdBuffModule::CanPumpAnyBuffForFree() const {
    return IsUnlocked() && std::any_of(_services.begin(), _services.end(),
                                       [](const auto& service) { return service->CanPumpForFree(); });
}

bool AdBuffModule::AnyBuffNotPumped() const {
    return IsUnlocked() && std::any_of(_services.begin(), _services.end(),
                                       [](const auto& service) { return service->Inactive(); });
}

bool AdBuffModule::IsPoiActive() const {
    // Each of the three includes the lock check, so a locked feature gives false without a test
    // here.
    return CanPumpAnyBuffForFree() || AnyBuffNotPumped() || CanPumpAnyBuffForAd();
}

std::int32_t AdBuffModule::GetTotalLevelsSum() const {
    std::int32_t sum = 0;
    // The index counts from zero, so a buff at index 0 adds 1: indices 0 and 2 give 1 + 3 = 4.
    for (const auto& service : _services) sum += service->GetLevelIndex() + 1;
    return sum;
}

bool AdBuffModule::IsParamTypeBuffed(ParamType type) const {
    for (const auto& service : _services) {
        const ParamModificatorBoosterData* booster = service->Config().Booster.Get();
        // Only time left counts here; the activation lock is not consulted.
        if (booster && booster->parameterType == type && service->GetRemainingTime().Ticks() > 0) return true;
    }
    return false;
}

}  // namespace game
