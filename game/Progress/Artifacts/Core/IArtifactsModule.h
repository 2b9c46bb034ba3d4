#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"

namespace game {

// What the power rating and the enhancement advisor read of the artifacts.
class IArtifactsModule {
public:
    virtual ~IArtifactsModule() = default;
    // The attuned artifacts.
    virtual std::vector<ArtifactData> AttunedArtifacts() const = 0;
    // The number of extra stats of each rarity over the attuned artifacts.
    virtual std::map<RarityType, std::int32_t> GetEffectRarities() const = 0;
    // Whether the artifacts' lock is open; `wave` gets the lock's wave when it is a completed-waves
    // lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const = 0;

    // The sum of the attuned artifacts' levels.
    std::int32_t GetAttunedArtifactsLevelsTotal() const {
        std::int32_t total = 0;
        for (const ArtifactData& artifact : AttunedArtifacts()) total += artifact.Lvl;
        return total;
    }
};

}  // namespace game
