#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/Utils/Event.h"

namespace game {

class Level;

// One entry of a run's wave list: whether it is a boss wave and its index over every chapter of the
// mode, from 0. The wave scenario's current wave is one of these.
struct WaveProgressEntry {
    bool IsBossWave = false;
    std::int32_t GlobalIndex = 0;

    friend bool operator==(const WaveProgressEntry&, const WaveProgressEntry&) = default;
};

// What drives a level's battle: started by the level, finished once; the HUD reads its progress.
class ILevelScenario {
public:
    virtual ~ILevelScenario() = default;

    virtual void Start(Level& level) = 0;
    virtual bool ShowExpBar() const { return true; }
    // The current wave's progress in 0..1 and a text.
    virtual std::pair<float, std::string> ProgressData() const { return {1.0f, "--"}; }
    virtual bool IsFinished() const = 0;
    virtual bool ShowExitArrow() const { return true; }
    virtual void Dispose() = 0;

    Event<> OnProgressChanged;
    Event<> OnFinished;
};

}  // namespace game
