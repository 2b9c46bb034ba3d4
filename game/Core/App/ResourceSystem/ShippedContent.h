#pragma once

namespace engine {
class AssetRegistry;
class AudioSystem;
}  // namespace engine

namespace game {

// Where the resources shipped with the game are read from: the engine's assets, and its audio for
// clips. Both outlive whoever holds this.
struct ShippedContent {
    engine::AssetRegistry& assets;
    engine::AudioSystem& audio;
};

}  // namespace game
