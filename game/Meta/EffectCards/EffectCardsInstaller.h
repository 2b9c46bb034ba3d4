#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/EffectCards and hard mode's choices join the game (FeatureRows.h, FeatureTypes.h): the
// run's card record in the run scope, the choice service, handler factory and hard mode's handler and
// applier in each battle scene, the configuration check at start, and their types.
class EffectCardsInstaller {
public:
    static void InstallEffectCards(const FeatureRows& rows);
    static void RegisterEffectCardsTypes(FeatureTypes& types);
};

}  // namespace game
