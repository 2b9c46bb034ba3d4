#pragma once

#include <string>

namespace game {

// The look of an event: the templates that stand in for the default ones when the event's button and
// windows are made. Every name is looked up in the template registry, never used as a path.
class LimitedEventTheme final {
public:
    std::string ButtonPrefab;
    std::string CalendarActivityPrefab;
    std::string MainScreenPrefabName;
    std::string RoulettePrefabName;
    std::string RafflePrefabName;
    std::string TasksPrefabName;
    std::string LoginPrefabName;
    std::string PetShowcasePrefabName;
    std::string EventResultPrefabName;
    std::string RouletteRankingPrefabName;
    std::string PetShowcaseSceneName;
    std::string SkinsDeliveryPrefabName;

    template <class V>
    void Visit(V& v) {
        v("ButtonPrefab", ButtonPrefab);
        v("CalendarActivityPrefab", CalendarActivityPrefab);
        v("MainScreenPrefabName", MainScreenPrefabName);
        v("RoulettePrefabName", RoulettePrefabName);
        v("RafflePrefabName", RafflePrefabName);
        v("TasksPrefabName", TasksPrefabName);
        v("LoginPrefabName", LoginPrefabName);
        v("PetShowcasePrefabName", PetShowcasePrefabName);
        v("EventResultPrefabName", EventResultPrefabName);
        v("RouletteRankingPrefabName", RouletteRankingPrefabName);
        v("PetShowcaseSceneName", PetShowcaseSceneName);
        v("SkinsDeliveryPrefabName", SkinsDeliveryPrefabName);
    }
};

}  // namespace game
