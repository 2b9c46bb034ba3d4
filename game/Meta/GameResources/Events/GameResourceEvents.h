#pragma once

#include <cstdint>

namespace game {

class GameResourceBase;

// Messages of the wallet and its unseen and refund bookkeeping, published on the message broker. Plain
// records: their fields come with the code that publishes them.

// A balance changed: by `Diff` (negative for spending) to `NewCount`.
struct GameResourceCountChanged {
    const GameResourceBase* Resource = nullptr;
    std::int32_t Diff = 0;
    std::int64_t NewCount = 0;
};
struct UnStackableResourceCountChanged {};
// Counters should show `AddAmount` of the resource as added (the balance is not changed by it).
struct ShowGameResourceCountChanged {
    const GameResourceBase* Resource = nullptr;
    std::int64_t AddAmount = 0;
};
struct RefundableGameResourceCountChanged {};
struct UnSeenChangedEvent {};
struct UniqueItemReceivedEvent {};

}  // namespace game
