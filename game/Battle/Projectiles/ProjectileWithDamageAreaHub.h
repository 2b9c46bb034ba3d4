#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"

namespace game {

// A plain projectile that carries a damage zone: per attack the zone deals the shot's damage times
// PercentOfProjectileDamage (a factor, not a percentage), every DamageTimeInterval seconds.
class ProjectileWithDamageAreaHub final : public Projectile {
public:
    static constexpr std::string_view TypeName = "ProjectileWithDamageAreaHub";

    engine::Ref<OverridableDamageAreaHub> damageAreaHub;
    ProjectileDamageAreaHubConfig config;

    void Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r, Unit* target,
                    float damage, bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                    std::function<float()> getAoeDamage, EquipType sourceSlot,
                    const RangeWeaponParameters& parameters, std::uint32_t generation) override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
        v("damageAreaHub", damageAreaHub);
        v("config", config);
    }
};

}  // namespace game
