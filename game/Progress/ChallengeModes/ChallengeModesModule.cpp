#include "game/Progress/ChallengeModes/ChallengeModesModule.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

ChallengeModesModule::ChallengeModesModule(const LoadingConfig& loadingConfig,
                                           IChallengeStatisticModule* statistics)
    : _loadingConfig(loadingConfig), _statistics(statistics) {}

bool ChallengeModesModule::TryGetModeChapterIndex(LevelMode mode, std::int32_t& index,
                                                  std::int32_t lvl) const {
    index = 0;
    const IdleChapterConfig* config = FindChaptersConfig(mode);
    if (!dynamic_cast<const ChallengeChaptersConfig*>(config)) return false;
    if (lvl < 0) return false;
    index = lvl > 0 ? lvl - 1 : MaxPassedLvl(mode) - 1;
    return true;
}

std::int32_t ChallengeModesModule::GetChallengeMaxLevel(LevelMode mode) const {
    const IdleChapterConfig* config = FindChaptersConfig(mode);
    if (!dynamic_cast<const ChallengeChaptersConfig*>(config)) return -1;
    return static_cast<std::int32_t>(config->AllChapters().size());
}

const IdleChapterConfig* ChallengeModesModule::FindChaptersConfig(LevelMode mode) const {
    try {
        return &_loadingConfig.GetChaptersConfig(mode);
    } catch (const engine::NotImplementedException&) {
        return nullptr;
    }
}

std::int32_t ChallengeModesModule::MaxPassedLvl(LevelMode mode) const {
    return _statistics ? _statistics->GetChallengeMaxPassedLvl(mode) : 0;
}

}  // namespace game
