/*
 * Derives an ally's parameter from the player's: MirrorPlayerParameters settles which weapon
 * counts, FindParameter picks the link for it, LinkedValue reads the player's figure, and the
 * link's factor and minimum are applied last. The player is looked up on first need and kept in
 * _player, so later calls skip the container. Activation and ticking do nothing here; the work
 * happens when a caller asks for a value.
 */
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/PlayerMirroringParametersBooster.h"

#include <algorithm>
#include <optional>

#include "engine/di/Container.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

PlayerMirroringParametersBooster::PlayerMirroringParametersBooster(
    const PlayerMirroringParametersBoosterData& data, ILocksResolver& locksResolver, EquipType sourceSlot,
    Unit* ally, engine::Container& resolver)
    : TypedBoosterEffect(data, locksResolver, sourceSlot), _ally(ally), _resolver(&resolver) {}

// Order in the definition decides: a link without a required weapon placed before a
// weapon-specific one of the same type hides the latter.
const LinkToPlayerParameter* PlayerMirroringParametersBooster::FindParameter(
    ParamType paramType, const BaseWeaponCharacteristics* weapon) const {
    for (const LinkToPlayerParameter& link : EffectData().LinkedToPlayerParameters) {
        if (link.ParamType != paramType) continue;
        if (!link.RequiredWeapon.Enabled() || link.RequiredWeapon.Value().Get() == weapon) return &link;
    }
    return nullptr;
}

bool PlayerMirroringParametersBooster::MirrorPlayerParameters(ParamType paramType, float& value,
                                                              const BaseWeaponCharacteristics* weapon) {
    if (!CanApply()) return false;
    const BaseWeaponCharacteristics* allyWeapon = weapon;
    if (!allyWeapon) {
        if (Unit* ally = _ally.Get()) allyWeapon = ally->Parameters().MainWeaponCharacteristics();
    }
    const LinkToPlayerParameter* link = FindParameter(paramType, allyWeapon);
    if (!link) return false;
    // Without a linked type the ally's own value is scaled instead. The minimum comes after the
    // factor: 10 with a factor of 0.5 gives 5, and a minimum of 8 lifts it to 8.
    if (link->LinkedToParamType.Enabled()) value = LinkedValue(*link, value);
    value *= link->Modificator;
    if (link->MinValue.Enabled()) value = std::max(value, link->MinValue.Value());
    return true;
}

float PlayerMirroringParametersBooster::LinkedValue(const LinkToPlayerParameter& link, float value) {
    if (!_player) _player = _resolver->TryResolve<IPlayer>();
    // With no player to resolve, the incoming value goes back, and the caller still applies the
    // factor and minimum to it.
    if (!_player) return value;
    std::optional<WeaponInfo> picked;
    if (link.PlayerWeapon == ReferredWeapon::WithMaxDamage) picked = _player->WeaponWithMaxDamage();
    if (link.PlayerWeapon == ReferredWeapon::WithMaxRange) picked = _player->WeaponWithMaxRange();
    // A referred weapon other than the two above leaves this null; damage and distance then keep
    // the incoming value, while speed and critical getters are called with null.
    const BaseWeaponCharacteristics* weapon = picked ? picked->WeaponCharacteristics : nullptr;
    const EquipType slot = WeaponInfoExtensions::GetEquipType(picked);
    UnitParameters& parameters = _player->Parameters();
    switch (link.LinkedToParamType.Value()) {
        case ParamType::AttackSpeed:
            return parameters.GetAttackSpeed(weapon, slot);
        case ParamType::Damage:
            return weapon ? parameters.GetDamage(weapon, slot) : value;
        case ParamType::CriticalHitChance:
            return parameters.GetCriticalChance(weapon, slot);
        case ParamType::CriticalHitMultiplier:
            return parameters.GetCriticalHitMultiplier(weapon, slot);
        case ParamType::AttackDistance:
            return weapon ? parameters.GetAttackDistance(weapon, slot) : value;
        case ParamType::CumulativeDamage:
            parameters.TryGetCumulativeDamage(value);
            return value;
        case ParamType::BallisticPerShootDelay: {
            // This one comes from the ally's main weapon, not the player's; a weapon of another
            // kind, or no ally, gives 0.
            Unit* ally = _ally.Get();
            const auto* ballistic = dynamic_cast<const BallisticWeaponCharacteristic*>(
                ally ? ally->Parameters().MainWeaponCharacteristics() : nullptr);
            return ballistic ? ballistic->perShootDelay : 0.0f;
        }
        default:
            return value;
    }
}

}  // namespace game
