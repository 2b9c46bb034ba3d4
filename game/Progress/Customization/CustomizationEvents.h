#pragma once

namespace game {

// Messages of the profile customisation, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct CustomizationChangedEvent {};

}  // namespace game
