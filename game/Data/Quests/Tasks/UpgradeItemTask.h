#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts part upgrades, of one part or of any when NeededPart is unset.
class UpgradeItemTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.UpgradeItemTask";

    DefinitionRef<PartDataConfig> NeededPart;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("NeededPart", NeededPart);
    }
};

}  // namespace game
