#pragma once

namespace game {

class FeatureTypes;

// How game/Units/Enemies joins the game (FeatureTypes.h): its message types, the enemies' progression
// table and the enemy component.
class EnemiesInstaller {
public:
    static void RegisterEnemiesTypes(FeatureTypes& types);
};

}  // namespace game
