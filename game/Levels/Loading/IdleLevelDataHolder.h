#pragma once

#include <cstdint>

#include "game/Levels/Loading/InitialResourceValues.h"
#include "game/Levels/Loading/LevelMode.h"

namespace game {

// The hand-over of the run to load from the meta scene to the battle: the mode, the chapter index, the
// resources the run starts with, and the mark that the meta scene opens after a download of content for
// that mode.
class IdleLevelDataHolder {
public:
    LevelMode Mode = LevelMode::None;
    // 0-based.
    std::int32_t ChapterIndex = 0;
    InitialResourceValues InitialResources;
    bool AfterLoadingBundles = false;

    void SetInitialResources(InitialResourceValues values) { InitialResources = values; }

    // The mode and the after-download mark.
    void SetDataForLoadingBundles(LevelMode levelMode) {
        Mode = levelMode;
        AfterLoadingBundles = true;
    }
};

}  // namespace game
