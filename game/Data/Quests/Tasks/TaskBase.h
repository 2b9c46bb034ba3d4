#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Quests/Tasks/IQuestTask.h"

namespace game {

// What a task counts and how often (a data asset; its id is the asset's name). Tasks carry no progress:
// the module that lists a task keeps it in its own record. Its title and description keys are made
// of its asset name.
class TaskBase : public DataAssetById, public ILocalizableItem, public IQuestTask {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.TaskBase";

    // Granted when the task is claimed in a list that sums points.
    std::int32_t points = 0;
    // The progress that completes the task; negative for a task whose steps carry the targets.
    std::int32_t neededCount = -1;
    // The task belongs to the paid line of a pass task list.
    bool _battlePass = false;
    // Claiming the task needs a rewarded ad.
    bool _watchAdToClaim = false;

    const std::string& Id() const override { return DataAssetById::Id(); }

    std::int32_t Points() const { return points; }
    std::int32_t NeededCount() const { return neededCount; }
    bool BattlePass() const { return _battlePass; }
    bool WatchAdToClaim() const { return _watchAdToClaim; }

    const std::string& name() const override { return AssetName().empty() ? Id() : AssetName(); }

    template <class V>
    void Visit(V& v) {
        v("points", points);
        v("neededCount", neededCount);
        v("_battlePass", _battlePass);
        v("_watchAdToClaim", _watchAdToClaim);
    }
};

}  // namespace game
