#pragma once

namespace game {

// Messages of the limited events and their raffle, published on the message broker. Plain records: their
// fields come with the code that publishes them.
struct RaffleOpenEvent {};
struct LimitedEventStatusChanged {};

}  // namespace game
