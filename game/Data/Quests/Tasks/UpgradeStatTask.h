#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts in-run stat upgrades, of one stat booster or of any when CurrentBooster is unset.
class UpgradeStatTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.UpgradeStatTask";

    DefinitionRef<ParamModificatorBoosterData> CurrentBooster;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("CurrentBooster", CurrentBooster);
    }
};

}  // namespace game
