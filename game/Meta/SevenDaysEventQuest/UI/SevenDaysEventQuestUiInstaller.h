#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The seven-days quests' hub screens: the start-up pop-up in the hub scene and the screens' components.
class SevenDaysEventQuestUiInstaller {
public:
    static void InstallSevenDaysEventQuestUi(const FeatureRows& rows);
    static void RegisterSevenDaysEventQuestUiTypes(FeatureTypes& types);
};

}  // namespace game
