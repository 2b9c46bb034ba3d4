#pragma once

#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMOrdered.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// A condition that lets the machine leave a state, offered by its order.
class TriggerBaseState : public FSMStateThroughTransition, public IFSMOrdered {
public:
    virtual bool TriggerCondition(FSMEntity* previousState) = 0;
    // The first node of Next(); throws InvalidOperationException when there is none.
    virtual FSMEntity* GetNext(FSMEntity* previousState);
    virtual bool ShouldInterruptPreviousState() const = 0;
};

// A trigger read from its record: it passes at most `maxPassCount` times in its machine's life (no limit
// for 0 or less).
template <class TTriggerData>
class TypedTriggerBaseState : public TriggerBaseState {
public:
    explicit TypedTriggerBaseState(const TTriggerData& data) : _maxPassCount(data.maxPassCount), Data(data) {}

    bool CanEnter(FSMEntity* previousState) override {
        if (_passed) return false;
        return TriggerCondition(previousState);
    }
    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override {
        if (_maxPassCount >= 1) {
            ++_currentPassCount;
            if (_currentPassCount >= _maxPassCount) _passed = true;
        }
        return GetNext(previousState);
    }
    int Order() const override { return Data.order; }
    bool ShouldInterruptPreviousState() const override { return Data.shouldInterruptPreviousState; }

    int CurrentPassCount() const { return _currentPassCount; }

private:
    int _maxPassCount;
    int _currentPassCount = 0;
    bool _passed = false;

protected:
    const TTriggerData& Data;
};

}  // namespace game
