#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the enemies join the game (FeatureRows.h, FeatureTypes.h): their templates for the effects that
// spawn enemies, their message types, the enemies' progression table and their components.
class EnemiesInstaller {
public:
    static void InstallEnemies(const FeatureRows& rows);
    static void RegisterEnemiesTypes(FeatureTypes& types);
};

}  // namespace game
