#pragma once

namespace game {

// How many rewarded ads the player has watched in all (the unlock conditions read it).
class IAdWatchCount {
public:
    virtual ~IAdWatchCount() = default;
    virtual int CumulativeAdsWatched() const = 0;
};

}  // namespace game
