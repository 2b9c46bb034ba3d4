#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Artifacts/Data/ArtifactStatData.h"
#include "game/Progress/Artifacts/Data/ArtifactType.h"

namespace game {

// One artifact: its level, slot, rarity (also its number of extra stats), base stat, extra stats in
// roll order and when it was made (UTC). Only ids, rarities, level, slot and date are saved; the
// effects are rebuilt from the configuration by the artifact factory of the reader's context.
struct ArtifactData {
    std::int32_t Lvl = 0;
    game::ArtifactType ArtifactType = game::ArtifactType::None;
    game::RarityType RarityType = game::RarityType::Common;
    ArtifactStatData BaseStat;
    std::vector<ArtifactStatData> ExtraStats;
    engine::DateTime ReceiptDate;

    ArtifactData() = default;
    // Only a level and a rarity, as the power rating and the advisor read them (no slot, no stats).
    ArtifactData(std::int32_t lvl, game::RarityType rarity) : Lvl(lvl), RarityType(rarity) {}
    // A freshly made artifact, dated now (UTC).
    ArtifactData(std::int32_t lvl, game::ArtifactType type, game::RarityType rarity,
                 ArtifactStatData baseStat, std::vector<ArtifactStatData> extraStats);

    // The base stat's effect, then the extra stats' effects in order.
    std::vector<const EffectToApply*> GetEffects() const;
    // Calls f with the base stat's effect, then each extra stat's effect (no allocation).
    template <class F>
    void ForEachEffect(F&& f) const {
        f(BaseStat.Effect);
        for (const ArtifactStatData& stat : ExtraStats) f(stat.Effect);
    }

    // The after-read step: a zero date becomes now (UTC), and the factory of the context rebuilds the
    // effects.
    void OnDeserialized(const engine::SerializationContext& context);

    template <class V>
    void Visit(V& v) {
        v("Lvl", Lvl);
        v("ArtifactType", ArtifactType);
        v("RarityType", RarityType);
        v("BaseStat", BaseStat);
        v("ExtraStats", ExtraStats);
        v("ReceiptDate", ReceiptDate);
    }
};

}  // namespace game
