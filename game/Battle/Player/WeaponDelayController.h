#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace game {

class IWeapon;
class Unit;
class Weapon;

// The battle player's fire scheduler: its weapons as fire units (groups of like weapons, and spray
// weapons alone), each given the player's target when it reaches it and started whenever it can
// attack. Main thread only.
class WeaponDelayController {
public:
    WeaponDelayController();
    ~WeaponDelayController();

    // Rebuilds the fire units from `weapons` in order.
    void SplitWeaponsIntoGroups(const std::vector<Weapon*>& weapons);
    // Whether a unit, asked in order, took the weapon.
    bool TryAddWeaponToExistingGroups(Weapon& weapon);
    // The per-frame step; `target` may be null.
    void SetTargetAndAttack(Unit* target, const engine::Vector3& playerPosition);

    const std::vector<IWeapon*>& Groups() const { return _groups; }

private:
    std::vector<IWeapon*> _groups;
    // The groups made here; single spray weapons are the weapons themselves.
    std::vector<std::unique_ptr<IWeapon>> _ownedGroups;
};

}  // namespace game
