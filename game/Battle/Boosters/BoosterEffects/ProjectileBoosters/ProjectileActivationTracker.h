#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "game/Data/Booster/ProjectileBoosters/ProjectileBoosterInterfaces.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class Projectile;
class RangeWeaponCharacteristic;
class Unit;

// When a hit-count booster may fire: on every Nth hit of its weapon, and per projectile at most its
// activation limit times (a projectile's first activation is never refused). A projectile's count is
// forgotten when it goes back to its pool.
class ProjectileActivationTracker {
public:
    struct ActivationCounter {
        std::int32_t Count = 0;
        std::function<void()> Unsubscribe;
    };

    explicit ProjectileActivationTracker(const IBoosterDataWithProjectileActivation& data) : _data(&data) {}
    ~ProjectileActivationTracker() { Unsubscribe(); }
    ProjectileActivationTracker(const ProjectileActivationTracker&) = delete;
    ProjectileActivationTracker& operator=(const ProjectileActivationTracker&) = delete;

    // The limit's value; true when it is switched on and not negative.
    bool HasLimit(std::int32_t& limit) const;
    // N goes through the owner's folding and override effects of ProjectileHitCountToActivate; a
    // processed N of 0 never activates.
    bool CanActivate(const Projectile* projectile, Unit& owner, const RangeWeaponCharacteristic& weapon,
                     bool isMain, EquipType slot, std::uint32_t hitCount) const;
    // Counts an activation of `projectile` when there is a limit; whether it counted.
    bool TryTrack(Projectile& projectile);
    // Forgets every counter and detaches from their projectiles.
    void Unsubscribe();
    std::size_t TrackedCount() const { return _activationCounter.size(); }

private:
    std::unordered_map<const Projectile*, ActivationCounter> _activationCounter;
    const IBoosterDataWithProjectileActivation* _data;
};

}  // namespace game
