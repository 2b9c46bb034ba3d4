#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/DamageAreas/DamageAreaHub.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class BaseWeaponCharacteristics;

// A hub of a zone weapon: damage, criticals and (optionally) rate come from its owner's weapon.
class WeaponDamageAreaHub : public DamageAreaHub {
public:
    static constexpr std::string_view TypeName = "WeaponDamageAreaHub";

    // Binds the hub to its weapon, slot and owner; with _apsIncreasesTicks the rate is the weapon's
    // attack speed.
    void Initialize(const BaseWeaponCharacteristics* weaponCharacteristics, EquipType weaponSlot,
                    Unit* owner);
    // The critical accumulator, in percent.
    float CriticalHitChance() const { return _criticalHitChance; }

    template <class V>
    void Visit(V& v) {
        DamageAreaHub::Visit(v);
        v("_apsIncreasesTicks", _apsIncreasesTicks);
        v("_shakeCameraOnImpact", _shakeCameraOnImpact);
        v("_feedbackPlayer", _feedbackPlayer);
    }

    // The owner's damage for the weapon, times its critical multiplier when the accumulating critical
    // chance beats a roll of 1 to 999 divided by 10 in whole numbers. Public for the zone weapons.
    virtual float GetDamage(bool& crit);

protected:
    void CheckAttack() override;
    bool TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos) override;
    void DamageUnit(Unit& unit);
    bool CriticalTest(float& damage);

    const BaseWeaponCharacteristics* _weapon = nullptr;
    EquipType _weaponSlot = EquipType::None;
    engine::Ref<Unit> _owner;

private:
    bool _apsIncreasesTicks = false;
    bool _shakeCameraOnImpact = false;
    engine::Ref<engine::FeedbackPlayer> _feedbackPlayer;
    float _criticalHitChance = 0;
};

}  // namespace game
