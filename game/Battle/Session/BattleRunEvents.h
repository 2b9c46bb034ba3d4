#pragma once

#include <cstdint>

#include "game/Progress/Levels/Loading/RunEndType.h"

namespace game {

class BoosterEffectData;
class GameResourceBase;

// Messages of the battle run: its start and end, its resources and in-run upgrades, published on the
// message broker. Records are created with all their fields; those without fields are pure signals.

// A battle scene started.
struct RunStartedEvent {};
// The run ended, and how.
struct RunEndedEvent {
    RunEndType Type = RunEndType::Lose;
};
// A resource was received in the battle; Trigger asks the HUD to animate the gain.
struct ResourceReceivedInBattleEvent {
    float Count = 0;
    const GameResourceBase* Resource = nullptr;
    bool Trigger = false;
};
// A stat upgrade was bought: the stat's player booster and the stacks this purchase added.
struct UpgradeAppliedEvent {
    const game::BoosterEffectData* BoosterEffectData = nullptr;
    std::int32_t Stacks = 0;
};

}  // namespace game
