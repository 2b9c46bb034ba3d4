#pragma once

#include <cstdint>

namespace game {

// Messages of the artifacts, published on the message broker. Plain records: their fields come with the
// code that publishes them.
// The artifact quality rose to Lvl.
struct ArtifactsQualityUpgradedEvent {
    std::int32_t Lvl = 0;
};

}  // namespace game
