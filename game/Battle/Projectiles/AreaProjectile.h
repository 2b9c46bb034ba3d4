#pragma once

#include <string_view>
#include <vector>

#include "game/Battle/Projectiles/Projectile.h"

namespace game {

// A projectile that hits every collider inside a sphere around itself instead of casting rays, each at
// most once per flight (the list is forgotten when it starts back to its owner). Anything in its mask
// that is not a damageable unit ends the flight.
class AreaProjectile : public Projectile {
public:
    static constexpr std::string_view TypeName = "AreaProjectile";

    float _hitAreaRadius = 0.5f;

    float HitAreaRadius() const { return _hitAreaRadius; }
    void SetHitAreaRadius(float value) { _hitAreaRadius = value > 0 ? value : 0.0f; }

    void Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r, Unit* target,
                    float damage, bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                    std::function<float()> getAoeDamage, EquipType sourceSlot,
                    const RangeWeaponParameters& parameters, std::uint32_t generation) override;
    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
        v("_hitAreaRadius", _hitAreaRadius);
    }

protected:
    bool TryHitAndMove() override;
    void StartReturnToOwner() override;

private:
    // Hands one new collider to the damage callback; true when the flight was ended by it.
    bool HitCollider(engine::Collider& collider, bool moveOnStop);

    std::vector<engine::Collider*> _hitTargets;
};

}  // namespace game
