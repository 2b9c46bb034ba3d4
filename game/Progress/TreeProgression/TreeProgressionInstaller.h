#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the talent trees join the game: their module with its record in the meta list, their records and
// node kinds, their message types.
class TreeProgressionInstaller {
public:
    static void InstallTreeProgression(const FeatureRows& rows);
    static void RegisterTreeProgressionTypes(FeatureTypes& types);
};

}  // namespace game
