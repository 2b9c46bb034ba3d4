#pragma once

#include <utility>

#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

class BoosterEffectData;

// An effect handed to a unit with its stacks and the equipment slot it comes from (None: no slot).
struct BoosterEffectInfo {
    const BoosterEffectData* Booster = nullptr;
    float StackCount = 0;
    game::EquipType EquipType = game::EquipType::None;

    BoosterEffectInfo() = default;
    BoosterEffectInfo(const BoosterEffectData* booster, float stackCount,
                      game::EquipType equipType = game::EquipType::None)
        : Booster(booster), StackCount(stackCount), EquipType(equipType) {}
    BoosterEffectInfo(std::pair<const BoosterEffectData*, float> pair)  // NOLINT: a conversion by design
        : BoosterEffectInfo(pair.first, pair.second) {}
    BoosterEffectInfo(const EffectToApply& effect)  // NOLINT: a conversion by design
        : BoosterEffectInfo(effect.Effect.Get(), static_cast<float>(effect.Stacks)) {}

    friend bool operator==(const BoosterEffectInfo&, const BoosterEffectInfo&) = default;
};

}  // namespace game
