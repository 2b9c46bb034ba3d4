#pragma once

namespace game {

class FeatureRows;

// How game/Meta/Collectables joins the game (FeatureRows.h): the module with its record in the meta
// list.
class CollectablesInstaller {
public:
    static void InstallCollectables(const FeatureRows& rows);
};

}  // namespace game
