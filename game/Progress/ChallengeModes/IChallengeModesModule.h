#pragma once

#include <cstdint>

namespace game {

enum class LevelMode : std::int32_t;

// What the battle asks of the challenge modes when a chapter of one is finished.
class IChallengeModesModule {
public:
    virtual ~IChallengeModesModule() = default;
    // Spends the mode's ticket (the ticketless modes succeed without) and updates its progress; whether
    // the run counts as completed.
    virtual bool FinishChallengeRun(LevelMode mode, std::int32_t chapterIndex) = 0;
    // The tickets the player holds for the mode.
    virtual std::int64_t GetTicketsCount(LevelMode mode) const = 0;
    // The chapter of the mode's list a run of `lvl` plays (0: the best passed level, the first while
    // none was passed); false, with index 0, for a mode whose chapters hold no such level.
    virtual bool TryGetModeChapterIndex(LevelMode mode, std::int32_t& index, std::int32_t lvl) const = 0;
};

}  // namespace game
