#pragma once

namespace game {

class ISocialAchievementEntity;

// Messages of the platform achievements, published on the message broker.

// An achievement step was completed (published by the achievements module): its platform achievement
// is reported.
struct SocialAchievementTriggered {
    const ISocialAchievementEntity* AchievementEntity = nullptr;
};

}  // namespace game
