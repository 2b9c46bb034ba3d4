#pragma once

#include <array>

#include "engine/physics/LayerMask.h"
#include "game/Data/Units/Faction.h"

namespace engine {
class PhysicsLayers;
}

namespace game {

// The physics layers a unit of each faction can hit, and the layer each faction's units are on. The
// masks are built once, from the layer names; a name the layer table lacks fails naming it.
class AttackLayers {
public:
    // The names of the faction layers and of the obstacles that stop shots.
    static constexpr const char* PlayerLayer = "Player";
    static constexpr const char* AlliesLayer = "Allies";
    static constexpr const char* EnemyLayer = "Enemy";
    static constexpr const char* Neutrals1Layer = "Neutrals1";
    static constexpr const char* Neutrals2Layer = "Neutrals2";
    static constexpr const char* ObstacleHitLayer = "ObstacleHit";

    explicit AttackLayers(const engine::PhysicsLayers& layers);

    // Throws ArgumentOutOfRangeException naming "faction" for a value outside the five.
    engine::LayerMask GetMaskForFaction(Faction faction) const;
    // What each faction's attacks hit.
    engine::LayerMask PlayerFaction() const { return GetMaskForFaction(Faction::Player); }
    engine::LayerMask AlliesFaction() const { return GetMaskForFaction(Faction::Allies); }
    engine::LayerMask EnemyFaction() const { return GetMaskForFaction(Faction::Enemy); }
    engine::LayerMask NeutralFaction1() const { return GetMaskForFaction(Faction::Neutral1); }
    engine::LayerMask NeutralFaction2() const { return GetMaskForFaction(Faction::Neutral2); }
    // The mask without the obstacles' layer.
    engine::LayerMask IgnoreObstacleHit(engine::LayerMask layer) const;
    // The layer a unit of the faction is put on; the same error.
    int GetLayerForFaction(Faction faction) const;

private:
    static std::size_t IndexOf(Faction faction);

    std::array<engine::LayerMask, 5> _masks{};
    std::array<int, 5> _layers{};
    int _obstacleLayer = -1;
};

}  // namespace game
