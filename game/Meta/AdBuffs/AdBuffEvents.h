#pragma once

namespace game {

// Messages of the ad buffs, published on the message broker. Plain records: their fields come with the code
// that publishes them.
struct AdBuffAddedEvent {};
struct AdBuffExpiredEvent {};
struct AdBuffAdAvailableEvent {};

}  // namespace game
