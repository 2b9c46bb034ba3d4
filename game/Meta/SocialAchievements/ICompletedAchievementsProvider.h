#pragma once

#include <vector>

namespace game {

class ISocialAchievementEntity;

// The achievement steps the player has completed, as the achievements module lists them.
class ICompletedAchievementsProvider {
public:
    virtual ~ICompletedAchievementsProvider() = default;
    virtual std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const = 0;
};

}  // namespace game
