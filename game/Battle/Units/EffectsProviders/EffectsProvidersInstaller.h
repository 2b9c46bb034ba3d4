#pragma once

namespace game {

class FeatureRows;

// How game/Units/EffectsProviders joins the game (FeatureRows.h; its records belong to the enemies): the
// equipment's effects provider in the root; the enemies' effects and the allies' share of the player's
// effects in each battle scene.
class EffectsProvidersInstaller {
public:
    static void InstallEffectsProviders(const FeatureRows& rows);
};

}  // namespace game
