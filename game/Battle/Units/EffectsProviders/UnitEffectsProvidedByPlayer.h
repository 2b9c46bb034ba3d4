#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"

namespace game {

// The player's effects meant for summoned allies, grouped by the slot they come from; gathered once per
// battle.
class UnitEffectsProvidedByPlayer {
public:
    using Dependencies = engine::TypeList<std::vector<IPlayerEffectsProvider*>>;
    explicit UnitEffectsProvidedByPlayer(std::vector<IPlayerEffectsProvider*> providers);

    bool HasEffects(EquipType slot) const;
    // The group of `slot` as effects with no slot; none when it is empty.
    std::optional<std::vector<BoosterEffectInfo>> GetEffectForUnit(EquipType slot) const;

private:
    std::map<EquipType, std::vector<EffectToApply>> _unitEffects;
};

}  // namespace game
