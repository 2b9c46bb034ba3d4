#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the world boss joins the game (FeatureRows.h, FeatureTypes.h): its meta module with its record,
// the card moments of its battle scene (its Battle part) and its types.
class WorldBossInstaller {
public:
    // The world boss battle scene's card moments.
    struct Battle {};

    static void InstallWorldBoss(const FeatureRows& rows);
    // The meta module; a broken configuration fails the start, named.
    static void InstallWorldBossModule(const FeatureRows& rows);
    static void RegisterWorldBossTypes(FeatureTypes& types);
};

}  // namespace game
