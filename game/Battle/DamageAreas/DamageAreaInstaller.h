#pragma once

namespace game {

class FeatureTypes;

// How game/DamageArea joins the game (FeatureTypes.h): the area and hub components of its templates.
class DamageAreaInstaller {
public:
    static void RegisterDamageAreaTypes(FeatureTypes& types);
};

}  // namespace game
