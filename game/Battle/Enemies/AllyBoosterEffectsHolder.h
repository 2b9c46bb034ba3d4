#pragma once

#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"

namespace game {

class IPlayer;
class PlayerMirroringParametersBooster;

// The effects of a unit of the allies' faction (a pet, a turret): it builds the kinds meant for summoned
// allies first, and folds by its owner's tag: a pet mirrors the player and then its own effects, a turret
// takes its own effects and then the player's, any other ally keeps its configured values.
class AllyBoosterEffectsHolder final : public EnemyBoosterEffectsHolder {
public:
    using EnemyBoosterEffectsHolder::EnemyBoosterEffectsHolder;

    BoosterEffect* AddEffect(const BoosterEffectData* definition, IParamsModifier* caster, float stacks,
                             EquipType casterSlot) override;
    using BoosterEffectsHolder::AddEffect;
    void ProcessParam(ParamType type, float& value, bool isMain, const BaseWeaponCharacteristics* weapon,
                      EquipType source) override;
    // The last mirroring effect built here, or null.
    PlayerMirroringParametersBooster* Mirror() const;
    void Restart() override;

protected:
    void OnBuilt(BoosterEffect& effect) override;
    void OnRemove(BoosterEffect& effect) override;

private:
    // Resolved on first use.
    IPlayer* Player();

    PlayerMirroringParametersBooster* _mirror = nullptr;
    IPlayer* _player = nullptr;
};

}  // namespace game
