#pragma once

namespace game {

// Messages of the rewarded ads, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct AdWatchEvent {};
struct AdFailEvent {};

}  // namespace game
