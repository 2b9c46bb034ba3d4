#pragma once

namespace game {

class FeatureRows;

// How game/Pets joins the game (FeatureRows.h): the pet controller in the meta list, over the equipment.
class PetsInstaller {
public:
    static void InstallPets(const FeatureRows& rows);
};

}  // namespace game
