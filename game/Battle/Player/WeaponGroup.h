#pragma once

#include <memory>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Player/WeaponDelayComparer.h"
#include "game/Battle/Units/IWeapon.h"

namespace game {

// Weapons of one attack speed and distance that fire in turn at even intervals, so that the group fires
// at the combined rate of its members. A new target cancels a running volley. Main thread only.
class WeaponGroup final : public IWeapon {
public:
    static const WeaponDelayComparer Comparer;

    // Founded by `weapon`, whose speed and distance decide who may join.
    explicit WeaponGroup(Weapon& weapon);
    ~WeaponGroup() override;
    WeaponGroup(const WeaponGroup&) = delete;
    WeaponGroup& operator=(const WeaponGroup&) = delete;

    // One volley: each member that can attack fires, 1 / (speed × members) seconds apart.
    engine::Task<void> Attack() override;
    Unit* Target() const override { return _target.Get(); }
    // The first member's current values.
    float AttackDistance() override;
    float AttackSpeed() override;
    // Joins a weapon whose speed and distance equal the founder's up to float precision.
    bool TryAdd(Weapon& weapon) override;
    // A target with health above 0 and no volley running.
    bool CanAttack() const override;
    void SetTarget(Unit* target) override;

    std::size_t Count() const { return _weapons.size(); }
    // Whether a volley now would fire at least one member (one that fires none ends at once).
    bool HasReadyMember() const;
    bool IsAttacking() const { return _isAttacking; }

    static bool IsClose(float a, float b);

private:
    float _attackSpeed;
    float _attackDistance;
    std::vector<engine::Ref<Weapon>> _weapons;
    engine::Ref<Unit> _target;
    bool _isAttacking = false;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    // The volley's order, reused so a volley does not allocate.
    std::vector<engine::Ref<Weapon>> _volley;
    // Cleared when the group goes, so a volley waiting at the time ends without touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
