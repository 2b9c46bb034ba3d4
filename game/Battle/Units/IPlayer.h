#pragma once

#include <optional>

#include "game/Battle/Units/WeaponInfo.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class Transform;
}

namespace game {

class IParamsModifier;
class PlayerBoosterEffectsHolder;
class Unit;
class UnitParameters;
class Weapon;

// The player character as other parts of the game see it. Main thread only.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual engine::Transform& Transform() = 0;
    // Its parameters (the player's kind, PlayerParameters).
    virtual UnitParameters& Parameters() = 0;
    // Its booster holder as a modifier source.
    virtual IParamsModifier& ParamsModifier() = 0;
    virtual game::PlayerBoosterEffectsHolder& PlayerBoosterEffectsHolder() = 0;
    // The main weapon component, or null.
    virtual Weapon* MainWeapon() = 0;
    // The weapon with the highest damage and the one with the longest range; none without weapons.
    virtual std::optional<WeaponInfo> WeaponWithMaxDamage() = 0;
    virtual std::optional<WeaponInfo> WeaponWithMaxRange() = 0;
    // The weapon component equipped in `slot`, or null.
    virtual Weapon* GetEquippedWeapon(EquipType slot) = 0;
    // True once the character has finished its initialisation (its health then starts regenerating).
    virtual bool IsInitialized() const = 0;
    // The unit the character aims at in a battle; null elsewhere or without one.
    virtual Unit* Target() const { return nullptr; }
};

}  // namespace game
