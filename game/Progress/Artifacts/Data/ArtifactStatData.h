#pragma once

#include <string>
#include <utility>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// One stat of an artifact: its rarity, the id of the base stat or pool entry it came from, and its
// effect, which is not saved: it is rebuilt from the configuration when the record is read.
struct ArtifactStatData {
    game::RarityType RarityType = game::RarityType::Common;
    std::string Id;
    EffectToApply Effect;

    ArtifactStatData() = default;
    ArtifactStatData(game::RarityType rarity, std::string id, EffectToApply effect = {})
        : RarityType(rarity), Id(std::move(id)), Effect(std::move(effect)) {}

    void SetRarity(game::RarityType rarity) { RarityType = rarity; }
    void SetEffect(EffectToApply effect) { Effect = std::move(effect); }

    template <class V>
    void Visit(V& v) {
        v("RarityType", RarityType);
        v("Id", Id);
    }
};

}  // namespace game
