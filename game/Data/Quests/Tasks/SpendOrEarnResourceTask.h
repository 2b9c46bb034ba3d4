/*
 * Describes a task by a direction, spend or earn, and a list of resources. Holds tells whether a
 * given resource is on that list, and leaves the direction to the caller.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts the amounts of the listed resources spent, or earned.
class SpendOrEarnResourceTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.SpendOrEarnResourceTask";

    enum class Type : std::int32_t { Spend = 0, Earn = 1 };

    Type type = Type::Spend;
    std::vector<DefinitionRef<GameResourceBase>> res;

    // Whether `resource` is one of the listed resources.
    bool Holds(const GameResourceBase* resource) const {
        // Rejected before the loop, since a listed reference that is unset would otherwise equal a
        // null resource.
        if (!resource) return false;
        for (const DefinitionRef<GameResourceBase>& listed : res) {
            // Compares addresses, so another object with equal content does not match.
            if (listed.Get() == resource) return true;
        }
        return false;
    }

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("type", type);
        v("res", res);
    }
};
ENGINE_ENUM_NAMES(SpendOrEarnResourceTask::Type, Spend, Earn)

}  // namespace game
