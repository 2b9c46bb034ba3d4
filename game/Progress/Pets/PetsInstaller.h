#pragma once

namespace game {

class FeatureRows;

// How game/Pets joins the game (FeatureRows.h): the pet controller (over the equipment), and the pet
// skins with their saved record, in the meta list.
class PetsInstaller {
public:
    static void InstallPets(const FeatureRows& rows);
    static void InstallPetSkins(const FeatureRows& rows);
};

}  // namespace game
