#pragma once

namespace game {

// Messages of the offline reward, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct OfflineRewardReceived {};

}  // namespace game
