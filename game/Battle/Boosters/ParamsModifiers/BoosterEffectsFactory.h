#pragma once

#include "game/Battle/Boosters/ParamsModifiers/BoosterKindTable.h"

namespace game {

// The kinds of booster effects the holders build, in the order they are tested: the player's kinds
// (tested by the player's holder first), the allies' kinds (tested by the allies' holder first), every
// unit's kinds, and the configurable kinds of the stack-timed add. Each family joins with one line in its
// table, at its place. One per process, registered in the root scope.
class BoosterEffectsFactory {
public:
    BoosterEffectsFactory();

    BoosterKindTable& PlayerKinds() { return _playerKinds; }
    BoosterKindTable& AllyKinds() { return _allyKinds; }
    BoosterKindTable& Kinds() { return _kinds; }
    BoosterKindTable& ConfigurableKinds() { return _configurableKinds; }

private:
    BoosterKindTable _playerKinds;
    BoosterKindTable _allyKinds;
    BoosterKindTable _kinds;
    BoosterKindTable _configurableKinds;
};

}  // namespace game
