#pragma once

namespace game {

// Messages of the revive window and auto revive, published on the message broker. Plain records: their
// fields come with the code that publishes them.
struct UseReviveEvent {};

}  // namespace game
