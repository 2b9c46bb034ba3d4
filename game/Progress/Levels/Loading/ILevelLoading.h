#pragma once

#include "game/Data/LevelMode.h"

namespace game {

// The level loading of the meta game (the idle loading module): a battle of a mode from a wave, or
// the meta scene. Both go through the loading scene.
class ILevelLoading {
public:
    virtual ~ILevelLoading() = default;
    virtual void LoadCore(LevelMode mode, int waveIndex) = 0;
    virtual void LoadMeta() = 0;
    // The hand-over after sign-in: the first battle while the tutorial asks for it, else the meta scene.
    virtual void LoadMetaOrCore() = 0;
};

}  // namespace game
