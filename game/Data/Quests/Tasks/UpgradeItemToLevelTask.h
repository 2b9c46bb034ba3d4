#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts part upgrades that reach at least NeededLevel, of one part or of any.
class UpgradeItemToLevelTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.UpgradeItemToLevelTask";

    DefinitionRef<PartDataConfig> NeededPart;
    std::int32_t NeededLevel{0};

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("NeededPart", NeededPart);
        v("NeededLevel", NeededLevel);
    }
};

}  // namespace game
