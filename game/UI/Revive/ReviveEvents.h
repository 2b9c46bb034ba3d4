#pragma once

namespace game {

// Messages of the revive window and auto revive, published on the message broker. Plain records: their
// fields come with the code that publishes them.
// A revive was chosen, by the player or automatically.
struct UseReviveEvent {
    bool IsAuto = false;
};

}  // namespace game
