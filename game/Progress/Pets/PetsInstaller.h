#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Pets joins the game (FeatureRows.h): the pet controller (over the equipment), and the pet
// skins with their saved record, in the meta list.
class PetsInstaller {
public:
    static void InstallPets(const FeatureRows& rows);
    static void InstallPetSkins(const FeatureRows& rows);
    // The skin definitions and the skins' global record.
    static void RegisterPetsTypes(FeatureTypes& types);
};

}  // namespace game
