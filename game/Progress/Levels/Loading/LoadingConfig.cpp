/*
 * Picks the chapter list of a level mode out of the config's references. The switch only selects a
 * pointer; the single null check after it handles both a mode without a case and a reference that
 * yields nothing.
 */
#include "game/Progress/Levels/Loading/LoadingConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

const IdleChapterConfig& LoadingConfig::GetChaptersConfig(LevelMode levelMode) const {
    // The references hold three different config types, so the result goes through a pointer to
    // their common base, IdleChapterConfig.
    const IdleChapterConfig* chapters = nullptr;
    switch (levelMode) {
        case LevelMode::Main:
            chapters = MainChapters.TryGet();
            break;
        case LevelMode::Hard:
            chapters = HardChapters.TryGet();
            break;
        case LevelMode::BossRush:
            chapters = BossRushChapters.TryGet();
            break;
        case LevelMode::GoldRush:
            chapters = GoldRushChapters.TryGet();
            break;
        case LevelMode::CollabMode:
            chapters = CollabModeChapters.TryGet();
            break;
        case LevelMode::LabMode:
            chapters = LabModeChapters.TryGet();
            break;
        case LevelMode::PetShowcase:
            chapters = PetShowcaseChapters.TryGet();
            break;
        case LevelMode::WorldBoss:
            chapters = WorldBossChapters.TryGet();
            break;
        // Leaving the pointer null sends unknown modes to the same exception as an unset list.
        default:
            break;
    }
    if (chapters == nullptr)
        throw engine::NotImplementedException("LoadingConfig has no chapters for the level mode " +
                                              engine::EnumToString(levelMode));
    // This refers to the definition itself, not to a copy.
    return *chapters;
}

}  // namespace game
