/*
 * Finds the chapter list a level mode plays, or throws when the configuration has none.
 */
#include "game/Levels/Loading/LoadingConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

const IdleChapterConfig& LoadingConfig::GetChaptersConfig(LevelMode levelMode) const {
    if (levelMode == LevelMode::Main && MainChapters) return *MainChapters;
    // Main also lands here when MainChapters is unset. An entry with an empty reference is
    // skipped, so a later one can match.
    for (const ModeChapters& entry : ModesChapters) {
        if (entry.Mode == levelMode && entry.Chapters) return *entry.Chapters;
    }
    throw engine::NotImplementedException("LoadingConfig has no chapters for the level mode " +
                                          engine::EnumToString(levelMode));
}

}  // namespace game
