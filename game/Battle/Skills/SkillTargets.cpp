/*
 * Gathers the units that count as targets for the player's faction, either all of them or those
 * within a radius, as a list of pointers the caller doesn't own.
 */
#include "game/Battle/Skills/SkillTargets.h"

#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Unit.h"

namespace game {

std::vector<Unit*> SkillTargets::InRange(EnemiesContainer* enemies, const engine::Vector3& centre,
                                         float radius) {
    std::vector<Unit*> found;
    if (!enemies) return found;
    for (Unit* unit : enemies->EnumerateTargetsByOwnerFaction(Faction::Player)) {
        // The edge counts as inside: offsets of 3 in x and 4 in z give 25, which passes for radius
        // 5. Height plays no part.
        if (unit && Within(unit->GetTransform().Position(), centre, radius)) found.push_back(unit);
    }
    return found;
}

std::vector<Unit*> SkillTargets::All(EnemiesContainer* enemies) {
    std::vector<Unit*> found;
    if (!enemies) return found;
    for (Unit* unit : enemies->EnumerateTargetsByOwnerFaction(Faction::Player)) {
        if (unit) found.push_back(unit);
    }
    return found;
}

}  // namespace game
