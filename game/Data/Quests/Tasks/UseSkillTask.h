#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// Counts active skill uses, of one skill or of any when CurrentSkill is unset.
class UseSkillTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.UseSkillTask";

    DefinitionRef<PartActiveSkillData> CurrentSkill;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("CurrentSkill", CurrentSkill);
    }
};

}  // namespace game
