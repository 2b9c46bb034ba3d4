/*
 * Resolves the layer names once and fills two tables indexed by faction: the mask its attacks hit
 * and the layer its units are on. The getters read these tables through IndexOf, which rejects
 * values out of range.
 */
#include "game/Battle/Units/AttackLayers.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/physics/PhysicsLayers.h"

namespace game {

AttackLayers::AttackLayers(const engine::PhysicsLayers& layers) {
    const int obstacle = layers.Layer(ObstacleHitLayer);
    const int player = layers.Layer(PlayerLayer);
    const int allies = layers.Layer(AlliesLayer);
    const int enemy = layers.Layer(EnemyLayer);
    const int neutrals1 = layers.Layer(Neutrals1Layer);
    const int neutrals2 = layers.Layer(Neutrals2Layer);
    const auto mask = [](std::initializer_list<int> of) {
        engine::LayerMask result;
        for (int layer : of) result = result.With(layer);
        return result;
    };
    _obstacleLayer = obstacle;
    // Must follow the order of the Faction values, because GetLayerForFaction uses the value as
    // the index.
    _layers = {player, allies, enemy, neutrals1, neutrals2};
    _masks[IndexOf(Faction::Player)] = mask({obstacle, enemy});
    _masks[IndexOf(Faction::Allies)] = _masks[IndexOf(Faction::Player)];
    // No mask holds its own faction's layer. Neutrals can hit the player and the allies, but not
    // the other way round.
    _masks[IndexOf(Faction::Enemy)] = mask({obstacle, player, allies, neutrals1, neutrals2});
    _masks[IndexOf(Faction::Neutral1)] = mask({obstacle, player, allies, enemy, neutrals2});
    _masks[IndexOf(Faction::Neutral2)] = mask({obstacle, player, allies, enemy, neutrals1});
}

// Works on a copy: the player's mask of obstacle and enemy comes back as enemy alone, and the
// table is unchanged.
engine::LayerMask AttackLayers::IgnoreObstacleHit(engine::LayerMask layer) const {
    return layer.Without(_obstacleLayer);
}

std::size_t AttackLayers::IndexOf(Faction faction) {
    const auto index = static_cast<int>(faction);
    // Neutral2 counts as the last value; a faction added after it needs this bound and both arrays
    // extended.
    if (index < 0 || index > static_cast<int>(Faction::Neutral2)) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'faction') Actual value "
            "was " +
            std::to_string(index) + ".");
    }
    return static_cast<std::size_t>(index);
}

engine::LayerMask AttackLayers::GetMaskForFaction(Faction faction) const {
    return _masks[IndexOf(faction)];
}

int AttackLayers::GetLayerForFaction(Faction faction) const {
    return _layers[IndexOf(faction)];
}

}  // namespace game
