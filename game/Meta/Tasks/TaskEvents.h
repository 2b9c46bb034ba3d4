#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// Messages of the quest and achievement tasks, published on the message broker.
// A claim: a task's points with its list's type, or 0 (a milestone, an achievement, the main quest).
struct QuestOrAchievementClaimedEvent {
    std::int32_t Diff = 0;
    std::string Source;

    QuestOrAchievementClaimedEvent() = default;
    QuestOrAchievementClaimedEvent(std::int32_t diff, std::string source)
        : Diff(diff), Source(std::move(source)) {}
};
// A task or step was completed.
struct QuestOrAchievementCompletedEvent {};
// The daily list's points landed exactly on its top milestone.
struct GetMaxRewardEvent {};

}  // namespace game
