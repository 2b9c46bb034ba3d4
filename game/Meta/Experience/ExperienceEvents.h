#pragma once

namespace game {

// Messages of the player's experience, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct ExperienceCountChanged {};

}  // namespace game
