#pragma once

namespace game {

class FeatureTypes;

// How game/Skills joins the game (FeatureTypes.h): its message types and the skills' upgrade tables.
class SkillsInstaller {
public:
    static void RegisterSkillsTypes(FeatureTypes& types);
};

}  // namespace game
