#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the daily and weekly resets join the game (FeatureRows.h, FeatureTypes.h): the reset module with
// its record in the meta list, and the two reset messages.
class ResettableModuleInstaller {
public:
    static void InstallResettableModule(const FeatureRows& rows);
    static void RegisterResettableModuleTypes(FeatureTypes& types);
};

}  // namespace game
