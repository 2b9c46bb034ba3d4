/*
 * Looks up the resources a level's chapter starts with, then either stores them raw for the battle
 * or scales them for display. GetInitialResources is the lookup both paths share.
 * SetInitialResources puts its result into the level data holder, which WillApplyInitialResources
 * checks and InitialResourceApplier empties.
 */
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"

#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Utils/ConvertUtils.h"

namespace game {

InitialResourceController::InitialResourceController(const LoadingConfig& loadingConfig,
                                                     IChallengeModesModule& challengeModes,
                                                     LevelPassStatisticModule& levelPassStatistic,
                                                     ResourceScalingModule& resourceScaling,
                                                     IdleLevelDataHolder& levelDataHolder, LazyPlayer* player)
    : _loadingConfig(loadingConfig),
      _challengeModes(challengeModes),
      _levelPassStatistic(levelPassStatistic),
      _resourceScaling(resourceScaling),
      _levelDataHolder(levelDataHolder),
      _player(player) {}

InitialResourceValues InitialResourceController::GetInitialResources(LevelMode levelMode, std::int32_t lvl) {
    const IdleChapterConfig& config = _loadingConfig.GetChaptersConfig(levelMode);
    const IdleChapterData* chapter = nullptr;
    std::int32_t index = 0;
    // A mode that supplies its own chapter index is looked up by it; otherwise the wave count
    // decides. Subtracting 1 turns the count into an index: a count of 10 looks up wave index 9.
    if (_challengeModes.TryGetModeChapterIndex(levelMode, index, lvl)) {
        chapter = config.GetChapterByIndex(index);
    } else {
        chapter = config.GetChapterByWaveIndex(_levelPassStatistic.WavesCount(levelMode) - 1, index);
    }
    if (!chapter) return {};
    // The fields are filled by position, so this order of coins, experience and followers must
    // match the declaration of InitialResourceValues.
    return {chapter->GetInitialResourceCount(CoinsResource::CoinsResourceName),
            chapter->GetInitialResourceCount(ExperienceResource::ExperienceResourceName),
            chapter->GetInitialResourceCount(FollowersResources::FollowersResourcesName)};
}

InitialResourceValues InitialResourceController::GetDisplayedInitialResources(LevelMode levelMode,
                                                                              std::int32_t lvl) {
    InitialResourceValues values = GetInitialResources(levelMode, lvl);
    // Scaling changes a 64-bit amount in place, hence the copy and the conversion back.
    std::int64_t coins = values.Coins;
    _resourceScaling.ApplyScaling<CoinsResource>(coins, true);
    values.Coins = ConvertUtils::AsInt(coins);
    // The cast drops the fraction: 15 with a modifier of 1.5 shows 22, while the battle adds 22.5.
    values.Exp = static_cast<std::int32_t>(static_cast<float>(values.Exp) * ExpModifier());
    return values;
}

void InitialResourceController::SetInitialResources(LevelMode levelMode, std::int32_t lvl) {
    _levelDataHolder.SetInitialResources(GetInitialResources(levelMode, lvl));
}

bool InitialResourceController::WillApplyInitialResources() const {
    const InitialResourceValues& held = _levelDataHolder.InitialResources;
    // Must stay the exact opposite of the early return in ApplyInitialResources, or the answer
    // here would differ from what the battle does. Followers alone are enough for true.
    return held.Exp > 0 || held.Coins > 0 || held.Followers > 0;
}

float InitialResourceController::ExpModifier() {
    // The meta scene carries no player character yet; its experience is then shown unmodified.
    if (!_player) return 1.0f;
    return _player->Value().Parameters().ExpModifier();
}

}  // namespace game
