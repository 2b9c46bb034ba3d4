#pragma once

#include <cstdint>

#include "game/Data/LevelMode.h"
#include "game/Data/ReceivedItemType.h"

namespace game {

// Counts the game keeps elsewhere that some trackers start from: registered by the features that keep
// them. Without one, those trackers start from their stored progress alone.
class ITaskGameCounts {
public:
    virtual ~ITaskGameCounts() = default;
    // The highest passed level of a challenge mode.
    virtual std::int32_t GetChallengeMaxPassedLvl(LevelMode mode) const = 0;
    // How many unique items of that kind the player holds.
    virtual std::int64_t UniqueItemCount(ReceivedItemType type) const = 0;
    // The artifact quality level reached.
    virtual std::int32_t ArtifactsQualityLevel() const = 0;
};

}  // namespace game
