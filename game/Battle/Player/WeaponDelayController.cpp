/*
 * Turns a weapon list into fire units and drives them on each call of SetTargetAndAttack.
 * SplitWeaponsIntoGroups has to run first, since there are no units to drive until then.
 */
#include "game/Battle/Player/WeaponDelayController.h"

#include "game/Battle/Player/WeaponGroup.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

WeaponDelayController::WeaponDelayController() = default;
WeaponDelayController::~WeaponDelayController() = default;

void WeaponDelayController::SplitWeaponsIntoGroups(const std::vector<Weapon*>& weapons) {
    // The raw pointers go before the groups they point to, so _groups does not hold a destroyed
    // group.
    _groups.clear();
    _ownedGroups.clear();
    for (Weapon* weapon : weapons) {
        if (!weapon) continue;
        weapon->SetControlledByPlayer(false);
        // Groupable weapons with speed and distance (1, 5), (2, 5), (1, 5) end as two groups, the
        // first holding the first and third weapon.
        if (!weapon->CanBeGrouped()) {
            _groups.push_back(weapon);
        } else if (!TryAddWeaponToExistingGroups(*weapon)) {
            _ownedGroups.push_back(std::make_unique<WeaponGroup>(*weapon));
            _groups.push_back(_ownedGroups.back().get());
        }
        weapon->SetControlledByPlayer(true);
    }
}

bool WeaponDelayController::TryAddWeaponToExistingGroups(Weapon& weapon) {
    for (IWeapon* group : _groups) {
        if (group->TryAdd(weapon)) return true;
    }
    return false;
}

void WeaponDelayController::SetTargetAndAttack(Unit* target, const engine::Vector3& playerPosition) {
    for (IWeapon* unit : _groups) {
        // A target out of range is not handed over: the unit keeps its former one, and the
        // CanAttack below is judged against that.
        if (!unit->IsTargetTheSame(target) && unit->IsTargetInRange(target, playerPosition))
            unit->SetTarget(target);
        if (!unit->CanAttack()) continue;
        // A volley in which no member can fire would end at once: not starting it saves its task.
        if (const auto* group = dynamic_cast<const WeaponGroup*>(unit); group && !group->HasReadyMember())
            continue;
        unit->Attack().Forget();
    }
}

}  // namespace game
