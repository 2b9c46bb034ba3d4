#pragma once

namespace game {

// Messages of the artifacts, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct ArtifactsQualityUpgradedEvent {};

}  // namespace game
