#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the drops join the game (FeatureRows.h): the drop records as record types.
class DropInstaller {
public:
    static void InstallDrop(const FeatureRows& rows);
    static void RegisterDropTypes(FeatureTypes& types);
};

}  // namespace game
