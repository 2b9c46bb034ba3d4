#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/EnhancementHelper joins the game (FeatureRows.h, FeatureTypes.h): the advisor in the
// meta scene, its configuration record.
class EnhancementHelperInstaller {
public:
    static void InstallEnhancementHelper(const FeatureRows& rows);
    static void RegisterEnhancementHelperTypes(FeatureTypes& types);
};

}  // namespace game
