#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

// A weapon whose body carries a damage-area hub: set up, the hub damages what its areas touch at the
// weapon's rate, besides the weapon's ordinary attack.
class WeaponWithDamageArea : public Weapon {
public:
    static constexpr std::string_view TypeName = "WeaponWithDamageArea";

    engine::Ref<WeaponDamageAreaHub> _damageAreaHub;

    WeaponDamageAreaHub* Hub() const { return _damageAreaHub.Get(); }

    void Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w, Unit* owner,
                    IAnimatorForAttack* animator, ISoundPlayerForAttack* soundPlayer, std::string source,
                    BoosterEffectsApplier* boosterEffectsApplier, ObjectPool* pool,
                    EquipType weaponSlot) override;

    template <class V>
    void Visit(V& v) {
        Weapon::Visit(v);
        v("_damageAreaHub", _damageAreaHub);
    }
};

}  // namespace game
