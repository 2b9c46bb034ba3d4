#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Exceptions.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace challenge_test_support {

// The challenge modes as far as a run's start reads them: the chapter of a level by the modes' own rule,
// over a loading configuration and the best levels a test sets. No ticket, no finish.
class ChapterListChallengeModes final : public game::IChallengeModesModule {
public:
    explicit ChapterListChallengeModes(const game::LoadingConfig& loading) : _loading(loading) {}

    bool FinishChallengeRun(game::LevelMode, std::int32_t) override { return false; }
    std::int64_t GetTicketsCount(game::LevelMode) const override { return 0; }
    bool TryGetModeChapterIndex(game::LevelMode mode, std::int32_t& index, std::int32_t lvl) const override {
        const game::IdleChapterConfig* chapters = nullptr;
        try {
            chapters = &_loading.GetChaptersConfig(mode);
        } catch (const engine::NotImplementedException&) {
        }
        auto passed = maxPassed.find(mode);
        return game::ChallengeModesModule::ChapterIndexOf(
            chapters, passed == maxPassed.end() ? 0 : passed->second, 0, index, lvl);
    }

    std::map<game::LevelMode, std::int32_t> maxPassed;

private:
    const game::LoadingConfig& _loading;
};

}  // namespace challenge_test_support
