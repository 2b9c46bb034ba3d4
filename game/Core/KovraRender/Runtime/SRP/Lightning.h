#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {
class CommandBuffer;
struct CullingResults;
struct VisibleLight;
}  // namespace engine

namespace game {

// Fills the point and spot light arrays of the game camera's shaders from the lights culling found.
// The arrays live for the process and are refilled in place: entries past this frame's count keep the
// values of earlier frames, and the whole arrays are always sent.
class Lightning {
public:
    static constexpr int PointLightsCount = 8;
    static constexpr int SpotLightsCount = 4;

    // Counts start at 0; spot lights (when `spotLights`) and point lights (when `pointLights`) take the
    // next entry in culling order until their arrays are full, other kinds are skipped. Then the count
    // and the arrays of each kind that is on are set on `buffer`.
    static void SetupLights(bool spotLights, bool pointLights, const engine::CullingResults& cullingResults,
                            engine::CommandBuffer& buffer);

private:
    struct State {
        std::array<engine::Vector4, PointLightsCount> _positionAndSizes{};
        std::array<engine::Vector4, PointLightsCount> _colors{};
        std::array<engine::Vector4, SpotLightsCount> _positionAndSizesSpots{};
        std::array<engine::Vector4, SpotLightsCount> _spotDirections{};
        std::array<engine::Vector4, SpotLightsCount> _spotAngles{};
        std::array<engine::Vector4, SpotLightsCount> _colorsSpots{};
    };
    static State& Arrays();
    static engine::Vector4 PositionAndSize(const engine::VisibleLight& light);
};

}  // namespace game
