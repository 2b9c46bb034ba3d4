#pragma once

namespace game {

class FeatureTypes;

// How game/Units/Enemies joins the game (FeatureTypes.h): its message types and the enemies'
// progression table.
class EnemiesInstaller {
public:
    static void RegisterEnemiesTypes(FeatureTypes& types);
};

}  // namespace game
