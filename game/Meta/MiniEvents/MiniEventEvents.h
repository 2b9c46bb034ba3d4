#pragma once

namespace game {

class MiniEventConfig;

// Messages of the mini events, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct MiniEventChangedEvent {
    // The mini event that became current.
    const MiniEventConfig* NewMiniEvent = nullptr;
};

}  // namespace game
