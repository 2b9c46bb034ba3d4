#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Experience joins the game (FeatureRows.h, FeatureTypes.h): the initial resources'
// controller in the meta and battle scenes, their applier at its own place in the battle scene.
class ExperienceInstaller {
public:
    struct Applier;

    static void InstallExperience(const FeatureRows& rows);
    static void RegisterExperienceTypes(FeatureTypes& types);
};

}  // namespace game
