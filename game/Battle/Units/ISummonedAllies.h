#pragma once

#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class IEnemy;
class SpawnPoint;
struct BoosterEffectInfo;

// The allies summoned beside the player character (its battle pets, skill units and temporary pets), as
// the player and its skills ask for them; PlayerSummonedAlliesController is the implementation. Main
// thread only.
class ISummonedAllies {
public:
    virtual ~ISummonedAllies() = default;

    // Spawns every equipped pet around the player.
    virtual void SpawnPets() = 0;
    // Spawns again the run's temporary pets (a new chapter).
    virtual void SpawnTemporaryPets() = 0;
    // A unit of `unitTemplate` for a skill of `source`, placed on a free allies' point near `around`, filed
    // and announced, with the allies' effects for `source` added to `effects`; (null, null) when no point
    // is free. The caller initialises the unit.
    virtual std::pair<IEnemy*, SpawnPoint*> SpawnUnitFromActiveSkill(EquipType source,
                                                                     const IEnemy& unitTemplate,
                                                                     std::vector<BoosterEffectInfo>& effects,
                                                                     const engine::Vector3& around) = 0;
    // Forgets a skill unit; nothing when it is not held.
    virtual void Remove(const IEnemy& unit) = 0;
};

}  // namespace game
