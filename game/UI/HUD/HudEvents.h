#pragma once

namespace game {

// Messages of the battle HUD and its start-of-battle pop-ups, published on the message broker. Plain
// records: their fields come with the code that publishes them.
struct StatUpgradedEvent {};
struct UpgradesTabCollapsed {};
struct CorePopUpsShowedEvent {};

}  // namespace game
