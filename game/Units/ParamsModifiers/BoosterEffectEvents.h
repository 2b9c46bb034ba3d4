#pragma once

namespace game {

// Messages of the player's booster holder: its effects added and removed, published on the message broker.
// Plain records: their fields come with the code that publishes them.
struct EffectAddedEvent {};
struct EffectRemovedEvent {};

}  // namespace game
