#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"

namespace game {

// Feeds the shaders an unscaled clock: every frame the global shader float "_UnscaledTime" becomes the
// engine's unscaled time since start, in seconds, so that animated materials keep moving while the
// game's time stands still. A root service ticked by the container; one global write per frame.
class ShaderTimeUpdater final : public engine::ITickEntry {
public:
    using Dependencies = engine::TypeList<>;

    // The shader property number of "_UnscaledTime".
    static const int UnscaledTime;

    // Throws InvalidOperationException when no render system exists.
    void Tick() override;
};

}  // namespace game
