#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/Idle/Chests/ChestType.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/IdleMetaChests/ChestState.h"

namespace game {

class ChestResourceData;

// Messages of the timed chests, their queue and speed-ups, published on the message broker. Plain records:
// the fields of the others come with the code that publishes them.
// Any chest opened: count 1, or the box count of a multiple opening.
struct ChestOpenedEvent {
    game::ChestType ChestType = game::ChestType::Common;
    std::int32_t Count = 1;
};
// A chest that sends open events opened, with what it gave.
struct MetaChestClaimedEvent {
    const ChestResourceData* ChestData = nullptr;
    IdleChestRewardsData Rewards;
    bool ShowTapToOpen = true;
    std::string Source;
    bool Replaced = false;
};
// A chest entered the queue (both set) or left it (both empty).
struct ChestQueueChanged {
    const ChestResourceData* Data = nullptr;
    std::optional<ChestState> State;
    std::int32_t QueuePosition = 0;
};
// An ad speed-up became available or was used.
struct ChestSpeedUpAvailableEvent {
    bool IsAvailable = false;
};
// A full queue made room for `NewBox` by opening `OldBox`, which gave `Rewards`. When no room could be
// made the new chest itself was opened: `OldBox` is then `NewBox`.
struct ReplacedChestEvent {
    const ChestResourceData* NewBox = nullptr;
    const ChestResourceData* OldBox = nullptr;
    std::vector<AppliedRewardData> Rewards;
};

}  // namespace game
