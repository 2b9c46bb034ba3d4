#pragma once

namespace game {

class FeatureTypes;

// How game/UI/BossHealth joins the game (FeatureTypes.h): the boss banner, the boss bar and the pet
// timer are components of their templates.
class BossHealthUiInstaller {
public:
    static void RegisterBossHealthUiTypes(FeatureTypes& types);
};

}  // namespace game
