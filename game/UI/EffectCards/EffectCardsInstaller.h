#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/EffectCards and hard mode's choices join the game (FeatureRows.h, FeatureTypes.h): the
// run's card record in the run scope, the choice service, handler factory and hard mode's handler and
// applier in the ordinary battle scene (its HardMode part), the world boss's in its scene (the WorldBoss
// part), the configuration check at start, and their types.
class EffectCardsInstaller {
public:
    // The ordinary battle scene's hard-mode handler, applier and enemy effects.
    struct HardMode {};
    // The world-boss battle scene's handler and applier, in place of hard mode's.
    struct WorldBoss {};

    static void InstallEffectCards(const FeatureRows& rows);
    static void RegisterEffectCardsTypes(FeatureTypes& types);
};

}  // namespace game
