#pragma once

namespace game {

// Messages of the platform achievements, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct SocialAchievementTriggered {};

}  // namespace game
