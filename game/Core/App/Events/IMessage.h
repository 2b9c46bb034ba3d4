#pragma once

namespace game {

// Marks the message types of the game's own bus (MessageBus). Messages are small read-only values.
struct IMessage {};

}  // namespace game
