#pragma once

#include <string_view>

#include "game/Battle/Projectiles/Projectile.h"

namespace game {

// A chain lightning: always flies straight at a chosen unit, picks the closest other one when it dies,
// and jumps from unit to unit on its hits (normally a unique closest-enemy ricochet). No boosters, no
// explosion; back to the pool when it finds no target, has no jump left, or its lifetime ends.
class ChainLightingProjectile final : public Projectile {
public:
    static constexpr std::string_view TypeName = "ChainLightingProjectile";

    void Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r, Unit* target,
                    float damage, bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                    std::function<float()> getAoeDamage, EquipType sourceSlot,
                    const RangeWeaponParameters& parameters, std::uint32_t generation) override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
    }

protected:
    void TryApplyBoosters(const engine::Ray& hitRay, Unit* target, bool isCritical) override;
    void AutoRotateTowardsTarget() override;
    void TryRemove(bool ignoreRicochet, engine::Transform* hitTransform, const engine::Vector3& normal,
                   bool unitHit) override;
    void TryDoAOEDamage(engine::Transform* excludedTransform) override;

private:
    // Keeps a living target, else takes the closest unit not hit yet within the search range.
    bool TryGetTarget();
};

}  // namespace game
