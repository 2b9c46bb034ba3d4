#pragma once

#include <string_view>

#include "game/Battle/Weapons/WeaponWithDamageArea.h"
#include "game/Utils/Event.h"

namespace game {

// A blade that spins all the time and deals damage only through its hub: attack speed is turns per
// second under the owner's attack-speed modifiers; the owner's own turns are undone so the spin does
// not follow them. Never part of a fire group, never runs the attack cycle.
class SpinningWeapon final : public WeaponWithDamageArea {
public:
    static constexpr std::string_view TypeName = "SpinningWeapon";

    void Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w, Unit* owner,
                    IAnimatorForAttack* animator, ISoundPlayerForAttack* soundPlayer, std::string source,
                    BoosterEffectsApplier* boosterEffectsApplier, ObjectPool* pool,
                    EquipType weaponSlot) override;
    // Turns about the world's up axis through itself by -angle.y.
    void AdjustBaseRotation(const engine::Vector3& angle);

    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        WeaponWithDamageArea::Visit(v);
    }

private:
    float _baseRotationSpeed = 0;
    EquipType _slot = EquipType::MainWeapon;
    Event<engine::Vector3>::Subscription _rotateSubscription;
};

}  // namespace game
