#pragma once

namespace game {

class ISocialAchievementEntity;

// An achievement step was completed: its platform achievement is reported.
struct SocialAchievementTriggered {
    const ISocialAchievementEntity* AchievementEntity = nullptr;
};

}  // namespace game
