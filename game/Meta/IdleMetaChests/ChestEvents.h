#pragma once

namespace game {

// Messages of the timed chests, their queue and speed-ups, published on the message broker. Plain records:
// their fields come with the code that publishes them.
struct ChestOpenedEvent {};
struct MetaChestClaimedEvent {};
struct ChestQueueChanged {};
struct ChestSpeedUpAvailableEvent {};
struct ReplacedChestEvent {};

}  // namespace game
