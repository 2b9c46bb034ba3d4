#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticState.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"

namespace game {

// Per challenge mode: the best level passed and the first-clear rewards collectable or collected. Every
// successful finish is announced with ChallengeLevelCompleted. Main thread only.
class ChallengeStatisticModule final : public MetaModuleBase<ChallengeStatisticState>,
                                       public IChallengeStatisticModule {
public:
    using Interfaces = engine::TypeList<IModule, IChallengeStatisticModule>;
    using Dependencies =
        engine::TypeList<LazyState<ChallengeStatisticState>&, engine::IPublisher<ChallengeLevelCompleted>&>;

    ChallengeStatisticModule(LazyState<ChallengeStatisticState>& state,
                             engine::IPublisher<ChallengeLevelCompleted>& levelCompleted);

    // Adds the mode's empty entry when it has none (marking the record changed).
    ChallengeState& TryCreateEmptyChallengeState(LevelMode mode);
    std::int32_t GetChallengeMaxPassedLvl(LevelMode mode) override;
    void SetChallengeMaxPassedLvl(LevelMode mode, std::int32_t level) override;
    bool CanCollectFirstClearReward(LevelMode mode, std::int32_t level) const override;
    bool FirstClearRewardCollected(LevelMode mode, std::int32_t level) const override;
    void SetChallengeRewardsCollected(LevelMode mode, std::int32_t level) override;
    bool CanGetAnyFirstClearReward(LevelMode mode) override;
    void CheatOpenLevels(LevelMode mode, std::int32_t level) override;

private:
    const ChallengeState* Find(LevelMode mode) const;

    engine::IPublisher<ChallengeLevelCompleted>& _levelCompleted;
};

}  // namespace game
