/*
 * Builds the boosters of a pet or turret and folds them so that its parameters can follow the
 * player's. OnBuilt keeps a mirroring effect in _mirror, ProcessParam reads it on each fold, and
 * OnRemove and Restart clear it. The player is looked up lazily and forgotten on Restart.
 */
#include "game/Battle/Enemies/AllyBoosterEffectsHolder.h"

#include "engine/di/Container.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/PlayerMirroringParametersBooster.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

BoosterEffect* AllyBoosterEffectsHolder::AddEffect(const BoosterEffectData* definition,
                                                   IParamsModifier* caster, float stacks,
                                                   EquipType casterSlot) {
    if (definition) {
        bool handled = false;
        // The handled flag decides, not the pointer: an ally kind that gives null still returns
        // here instead of being tried again below.
        BoosterEffect* effect =
            AddByTable(Factory().AllyKinds(), *definition, caster, stacks, casterSlot, handled);
        if (handled) return effect;
    }
    // Reached for a null definition too; naming the base class bypasses any override in
    // EnemyBoosterEffectsHolder.
    return BoosterEffectsHolder::AddEffect(definition, caster, stacks, casterSlot);
}

void AllyBoosterEffectsHolder::OnBuilt(BoosterEffect& effect) {
    auto* mirror = dynamic_cast<PlayerMirroringParametersBooster*>(&effect);
    if (!mirror) return;
    // A later mirroring effect takes the place of an earlier one.
    _mirror = mirror;
    // The mirrored types change for the ally's parameters before the effect is even reported.
    for (const LinkToPlayerParameter& link : mirror->EffectData().LinkedToPlayerParameters)
        InvokeOnParamAffected(link.ParamType);
}

void AllyBoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    // Compared by address, so removing an older mirror leaves the current one in place.
    if (&effect == _mirror) _mirror = nullptr;
    EnemyBoosterEffectsHolder::OnRemove(effect);
}

void AllyBoosterEffectsHolder::Restart() {
    EnemyBoosterEffectsHolder::Restart();
    _mirror = nullptr;
    _player = nullptr;
}

PlayerMirroringParametersBooster* AllyBoosterEffectsHolder::Mirror() const {
    return _mirror;
}

IPlayer* AllyBoosterEffectsHolder::Player() {
    // A failed lookup stays null, so the next call tries again.
    if (!_player) _player = Container().TryResolve<IPlayer>();
    return _player;
}

void AllyBoosterEffectsHolder::ProcessParam(ParamType type, float& value, bool,
                                            const BaseWeaponCharacteristics* weapon, EquipType source) {
    Enemy* owner = Owner();
    const EnemyTag tag = owner ? owner->Tag() : EnemyTag::None;
    if (tag == EnemyTag::Pet) {
        if (_mirror) _mirror->MirrorPlayerParameters(type, value, weapon);
        BoosterEffectsHolder::ProcessParam(type, value, false, weapon, source);
        return;
    }
    // A missing owner counts as EnemyTag::None and leaves here with the value untouched.
    if (tag != EnemyTag::Turret) return;
    BoosterEffectsHolder::ProcessParam(type, value, false, weapon, source);
    IPlayer* player = Player();
    if (!player) return;
    // Without a main weapon or a mirror, only the four types below take anything from the player.
    if (player->MainWeapon() && _mirror) {
        _mirror->MirrorPlayerParameters(type, value, weapon);
        return;
    }
    switch (type) {
        case ParamType::AttackSpeed:
        case ParamType::Damage:
            player->ParamsModifier().ProcessParam(type, value, false, nullptr, EquipType::None);
            break;
        // Critical values are replaced, not folded: the player's figure overwrites what the
        // turret's own effects made above.
        case ParamType::CriticalHitChance:
            value = player->Parameters().GetCriticalChance(nullptr, EquipType::None);
            break;
        case ParamType::CriticalHitMultiplier:
            value = player->Parameters().GetCriticalHitMultiplier(nullptr, EquipType::None);
            break;
        default:
            break;
    }
}

}  // namespace game
