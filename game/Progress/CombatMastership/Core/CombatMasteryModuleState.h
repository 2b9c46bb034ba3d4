#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Progress/CombatMastership/Data/MasteryPartBuffSelection.h"

namespace game {

// One reached mastery level of a part group: the buff chosen there and whether its badge was seen.
struct MasteryPartProgressStep {
    MasteryPartBuffSelection Selection = MasteryPartBuffSelection::NotSelected;
    bool PoiChecked = false;

    template <class V>
    void Visit(V& v) {
        v("Selection", Selection);
        v("PoiChecked", PoiChecked);
    }
};

// A part group's mastery: its level, its experience and one entry per level reached (entry i belongs
// to ladder step i + 1). It holds at least Level entries.
struct MasteryPartProgress {
    std::vector<MasteryPartProgressStep> Steps;
    float TotalExperience = 0.0f;
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v) {
        v("Steps", Steps);
        v("TotalExperience", TotalExperience);
        v("Level", Level);
    }
};

// Combat mastery's record: the mastery of every part group that ever had progress, by group id, the
// mastery shop offers seen today and whether the welcome window is due. Written with every save.
class CombatMasteryModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.CombatMastership.Core.CombatMasteryModuleState";

    std::map<std::string, MasteryPartProgress, std::less<>> PartProgress;
    std::set<std::string, std::less<>> ShopOfferSeen;
    bool ShowMigrationWindow = false;

    template <class V>
    void Visit(V& v) {
        v("PartProgress", PartProgress);
        v("ShopOfferSeen", ShopOfferSeen);
        v("ShowMigrationWindow", ShowMigrationWindow);
    }
};

}  // namespace game
