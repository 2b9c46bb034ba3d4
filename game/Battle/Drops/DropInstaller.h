#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the drops join the game (FeatureRows.h): the drop spawner, the pick-up radius and the tap heap in
// the battle scene's list; the drop records and the resource object components as types.
class DropInstaller {
public:
    static void InstallDrop(const FeatureRows& rows);
    static void RegisterDropTypes(FeatureTypes& types);
};

}  // namespace game
