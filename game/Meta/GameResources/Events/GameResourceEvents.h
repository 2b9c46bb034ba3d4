#pragma once

namespace game {

// Messages of the wallet and its unseen and refund bookkeeping, published on the message broker. Plain
// records: their fields come with the code that publishes them.
struct GameResourceCountChanged {};
struct UnStackableResourceCountChanged {};
struct ShowGameResourceCountChanged {};
struct RefundableGameResourceCountChanged {};
struct UnSeenChangedEvent {};
struct UniqueItemReceivedEvent {};

}  // namespace game
