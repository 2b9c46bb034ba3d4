#pragma once

#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

class Unit;

// An effect with a stack count the holder adds to and takes from.
class IStackableBooster {
public:
    virtual ~IStackableBooster() = default;
    virtual float StackCount() const = 0;
    virtual void ChangeStackCount(float delta) = 0;
};

// An effect that is a state of its enemy while it is the enemy's current state booster.
class IStateBooster {
public:
    virtual ~IStateBooster() = default;
    virtual void OnEnter(Unit* unit) = 0;
    virtual void OnExit(Unit* unit) = 0;
};

// An effect whose stacks are separately timed entries.
class IConfigurableBooster {
public:
    virtual ~IConfigurableBooster() = default;
    virtual float StackCount() const = 0;
    // Adds `stackCount` stacks lasting `duration` seconds, holding at most `stackLimit` stacks after.
    virtual void AddStacks(float stackLimit, float stackCount, float duration) = 0;
};

// An effect that changes a parameter.
class IModifyParametersBooster {
public:
    virtual ~IModifyParametersBooster() = default;
    virtual game::ParamType ParameterType() const = 0;
    virtual ModificatorType ModificationType() const = 0;
};

}  // namespace game
