#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// Registers the two seven-days quests (root singletons with their records) and their records' types.
class SevenDaysEventQuestInstaller {
public:
    static void InstallSevenDaysEventQuest(const FeatureRows& rows);
    static void RegisterSevenDaysEventQuestTypes(FeatureTypes& types);
};

}  // namespace game
