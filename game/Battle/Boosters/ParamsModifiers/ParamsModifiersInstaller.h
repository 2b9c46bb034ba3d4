#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Units/ParamsModifiers joins the game (FeatureRows.h, FeatureTypes.h): the kind table of the
// booster holders in the root, the player's holder in the meta and battle scenes, and the effect
// messages.
class ParamsModifiersInstaller {
public:
    static void InstallParamsModifiers(const FeatureRows& rows);
    static void RegisterParamsModifiersTypes(FeatureTypes& types);
};

}  // namespace game
