#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the result screens join the game (FeatureRows.h, FeatureTypes.h): the opener the run's end
// calls, and the screens' and their widgets' component types.
class LoseScreenInstaller {
public:
    static void InstallLoseScreen(const FeatureRows& rows);
    static void RegisterLoseScreenTypes(FeatureTypes& types);
};

}  // namespace game
