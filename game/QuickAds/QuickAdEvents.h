#pragma once

namespace game {

// Messages of the in-battle ad offers, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct ShowQuickAdEvent {};
struct QuickAdClaimedEvent {};
struct QuickAdModalOpenedEvent {};
struct QuickAdModalClosedEvent {};
struct RequestSpawnTemporaryPetEvent {};

}  // namespace game
