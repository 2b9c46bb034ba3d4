#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/MainQuest joins the game (FeatureRows.h, FeatureTypes.h): the chain's module at the root
// with its record's provider (which also reads the record's former name) and the migration of its first
// layout, its configuration and its message types.
class MainQuestInstaller {
public:
    static void InstallMainQuest(const FeatureRows& rows);
    static void RegisterMainQuestTypes(FeatureTypes& types);
};

}  // namespace game
