#pragma once

#include <cstdint>
#include <memory>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/ReceivedItemType.h"

namespace game {

// After every balance or item change of the wallet: the change and the balance after it.
struct GameResourceCountChanged {
    const GameResourceBase* Resource = nullptr;
    std::int64_t Diff = 0;
    std::int64_t NewCount = 0;
};

// For every unique copy added (+1) or removed (-1).
struct UnStackableResourceCountChanged {
    std::shared_ptr<UnStackableGameResourceItem> Data;
    std::int32_t Diff = 0;
};

// An amount to show as added, without changing any balance.
struct ShowGameResourceCountChanged {
    const GameResourceBase* Resource = nullptr;
    std::int64_t AddAmount = 0;
};

// A spend of a refundable resource (Refund false, Diff = minus the amount) or an amount given back
// (Refund true, Diff = the amount).
struct RefundableGameResourceCountChanged {
    const GameResourceBase* Resource = nullptr;
    std::int64_t Diff = 0;
    bool Refund = false;
};

// After each change of the unseen items, tabs, pets and collectables.
struct UnSeenChangedEvent {};

// A unique item of that kind was received.
struct UniqueItemReceivedEvent {
    ReceivedItemType Type = ReceivedItemType::Pet;
};

}  // namespace game
