#pragma once

#include "game/Core/Social/SocialAchievement.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// Something the player completes that may have a platform achievement (an achievement step); switched
// off, it has none.
class ISocialAchievementEntity {
public:
    virtual ~ISocialAchievementEntity() = default;
    virtual const Optional<SocialAchievement>& GooglePlayAchievement() const = 0;
};

}  // namespace game
