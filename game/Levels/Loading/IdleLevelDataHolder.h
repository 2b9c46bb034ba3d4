#pragma once

#include "game/Levels/Loading/LevelMode.h"

namespace game {

// The hand-over of the level to load. This build holds what the content download needs: the mode,
// and the mark that the meta scene opens after a download of content for that mode.
class IdleLevelDataHolder {
public:
    LevelMode Mode = LevelMode::None;
    bool AfterLoadingBundles = false;

    // The mode and the after-download mark.
    void SetDataForLoadingBundles(LevelMode levelMode) {
        Mode = levelMode;
        AfterLoadingBundles = true;
    }
};

}  // namespace game
