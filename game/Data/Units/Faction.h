#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The sides of a battle. Each puts its units on the physics layer of its name and hits the layers of
// its attack mask (AttackLayers). Its display name is the text of "Faction_<member>".
enum class Faction : std::int32_t { Player = 0, Allies = 1, Enemy = 2, Neutral1 = 3, Neutral2 = 4 };
ENGINE_ENUM_NAMES(Faction, Player, Allies, Enemy, Neutral1, Neutral2)

class FactionExtensions {
public:
    static constexpr bool IsPlayerOrAllies(Faction faction) {
        return faction == Faction::Player || faction == Faction::Allies;
    }
    // The neutral factions are neither enemies nor on the player's side.
    static constexpr bool IsEnemy(Faction faction) { return faction == Faction::Enemy; }
};

}  // namespace game
