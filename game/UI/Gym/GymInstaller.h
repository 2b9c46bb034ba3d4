#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the gym joins the game (FeatureRows.h, FeatureTypes.h): its badge helper in the meta scene, its
// cards' and page's components.
class GymInstaller {
public:
    static void InstallGym(const FeatureRows& rows);
    static void RegisterGymTypes(FeatureTypes& types);
};

}  // namespace game
