#pragma once

#include "engine/async/detail/FramePool.h"
#include "engine/core/CancellationToken.h"
#include "game/Data/LevelData/IdleWaveData.h"

namespace game {

class IPlayer;
class ViewersController;

// Adds a wave's viewers while the wave runs; lives for one wave, in memory that the next wave's adder
// takes again.
class ViewersAdderBase : public engine::detail::FramePooled {
public:
    ViewersAdderBase(const IdleWaveData& waveData, engine::CancellationToken token,
                     ViewersController& controller, IPlayer& player)
        : WaveData(waveData), Token(std::move(token)), Viewers(controller), PlayerBase(player) {}
    virtual ~ViewersAdderBase() = default;

    virtual void StartAddingViewers() = 0;
    virtual void Dispose() {}

protected:
    // The amount through the player's viewers modifiers.
    float Modified(float amount) const;

    const IdleWaveData& WaveData;
    engine::CancellationToken Token;
    ViewersController& Viewers;
    IPlayer& PlayerBase;
};

}  // namespace game
