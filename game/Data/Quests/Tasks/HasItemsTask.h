#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data/GameResources/Grade.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Takes the count of owned unique items that match (every item when itemNames is empty).
class HasItemsTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.HasItemsTask";

    std::vector<std::string> itemNames;
    Grade minGrade{Grade::Common};
    std::int32_t minLvl{0};
    bool countWeaponsAndGadgetsOnly{true};

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("itemNames", itemNames);
        v("minGrade", minGrade);
        v("minLvl", minLvl);
        v("countWeaponsAndGadgetsOnly", countWeaponsAndGadgetsOnly);
    }
};

}  // namespace game
