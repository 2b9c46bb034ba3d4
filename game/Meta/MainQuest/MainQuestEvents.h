#pragma once

namespace game {

// Messages of the main quest, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct MainQuestReadyToClaimEvent {};

}  // namespace game
