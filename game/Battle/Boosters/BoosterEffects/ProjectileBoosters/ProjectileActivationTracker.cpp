/*
 * Keeps, per projectile, how often a booster has fired. CanActivate just reads the counters, so a
 * caller has to follow an activation with TryTrack for the limit to take effect. A counter goes
 * when its projectile raises OnRemove or when the tracker is unsubscribed or destroyed; both paths
 * run the counter's own Unsubscribe action.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ProjectileActivationTracker.h"

#include <cmath>
#include <memory>
#include <vector>

#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

bool ProjectileActivationTracker::HasLimit(std::int32_t& limit) const {
    limit = _data->ActivationLimit().Value();
    return _data->ActivationLimit().Enabled() && limit >= 0;
}

bool ProjectileActivationTracker::CanActivate(const Projectile* projectile, Unit& owner,
                                              const RangeWeaponCharacteristic& weapon, bool isMain,
                                              EquipType slot, std::uint32_t hitCount) const {
    std::int32_t limit = 0;
    if (HasLimit(limit) && projectile) {
        const auto found = _activationCounter.find(projectile);
        // Projectiles without a counter pass, so limits of 0 and 1 act alike: the first activation
        // is let through and, once tracked, the second is refused.
        if (found != _activationCounter.end() && found->second.Count >= limit) return false;
    }
    float n = static_cast<float>(_data->ActivateOnEveryNHit());
    IParamsModifier& modifier = owner.Parameters().ParamsModifier();
    modifier.ProcessParam(ParamType::ProjectileHitCountToActivate, n, isMain, &weapon, slot);
    modifier.ProcessOverrideParameterBoosters(ParamType::ProjectileHitCountToActivate, n, slot, &weapon);
    // fmod of 0 hits is 0 and would count as a match, hence the early refusal. With n at 3, hit 6
    // activates and hit 7 does not.
    if (hitCount == 0 || n == 0) return false;
    return std::fmod(static_cast<float>(hitCount), n) == 0;
}

bool ProjectileActivationTracker::TryTrack(Projectile& projectile) {
    std::int32_t limit = 0;
    if (!HasLimit(limit)) return false;
    // try_emplace keeps an existing counter, so a tracked projectile is subscribed to once however
    // often it activates.
    auto [entry, added] = _activationCounter.try_emplace(&projectile);
    if (added) {
        // The key only: a projectile of a chapter scene may be gone before this run-long tracker lets
        // go of it, and the subscription outlives its event harmlessly.
        const Projectile* tracked = &projectile;
        auto subscription = std::make_shared<Event<>::Subscription>();
        *subscription = projectile.OnRemove.Subscribe([this, tracked] {
            const auto found = _activationCounter.find(tracked);
            if (found != _activationCounter.end()) {
                // Moved out before the call: the action erases this entry and would otherwise
                // destroy itself while running.
                auto unsubscribe = std::move(found->second.Unsubscribe);
                if (unsubscribe) unsubscribe();
            }
        });
        entry->second.Unsubscribe = [this, tracked, subscription] {
            subscription->Dispose();
            _activationCounter.erase(tracked);
        };
    }
    ++entry->second.Count;
    return true;
}

void ProjectileActivationTracker::Unsubscribe() {
    // Copied first because each action erases its entry, which would break a loop over the map.
    std::vector<std::function<void()>> actions;
    actions.reserve(_activationCounter.size());
    for (auto& [projectile, counter] : _activationCounter) actions.push_back(counter.Unsubscribe);
    for (auto& action : actions)
        if (action) action();
    _activationCounter.clear();
}

}  // namespace game
