#pragma once

namespace game {

// Messages of the part skills, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct SkillUsedEvent {};

}  // namespace game
