#pragma once

namespace game {

// Messages of the battle run: its start and end, its resources and in-run upgrades, published on the
// message broker. Plain records: their fields come with the code that publishes them.
struct RunStartedEvent {};
struct RunEndedEvent {};
struct ResourceReceivedInBattleEvent {};
struct UpgradeAppliedEvent {};

}  // namespace game
