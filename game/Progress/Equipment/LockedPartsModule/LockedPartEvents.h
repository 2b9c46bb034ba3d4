#pragma once

namespace game {

// Messages of locked parts, published on the message broker. Plain records: their fields come with the code
// that publishes them.
struct LockedPartEvent {};

}  // namespace game
