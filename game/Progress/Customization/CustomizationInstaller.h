#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Customization joins the game (FeatureRows.h, FeatureTypes.h): the module among the meta
// modules; its message types.
class CustomizationInstaller {
public:
    static void InstallCustomization(const FeatureRows& rows);
    static void RegisterCustomizationTypes(FeatureTypes& types);
};

}  // namespace game
