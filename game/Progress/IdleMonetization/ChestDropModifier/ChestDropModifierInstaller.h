#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Progress/IdleMonetization/ChestDropModifier joins the game (FeatureRows.h, FeatureTypes.h):
// the chest drop boost among the meta modules; its configuration's type.
class ChestDropModifierInstaller {
public:
    static void InstallChestDropModifier(const FeatureRows& rows);
    static void RegisterChestDropModifierTypes(FeatureTypes& types);
};

}  // namespace game
