#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Takes the artifact quality level reached.
class UpgradeArtifactsQualityTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName =
        "Data.QuestsAndAchievements.Tasks.UpgradeArtifactsQualityTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
