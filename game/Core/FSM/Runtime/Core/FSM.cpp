/*
 * Steps the machine. Update runs the current state, then offers its successors in list order and
 * takes the first that the state lets go to and that accepts entry. A state is entered directly,
 * while a through transition passes control to RunChain, which follows nodes until it reaches a
 * state. `_currentState` moves only after the new state's OnEnter returns, so an exception on the
 * way leaves the old one current.
 */
#include "game/Core/FSM/Runtime/Core/FSM.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

namespace {

std::string NameOf(const FSMEntity* entity) {
    return entity ? entity->TypeName() : std::string("null");
}

[[noreturn]] void FailRefusedEntry(const FSMEntity* previous, const FSMEntity* entity) {
    throw engine::InvalidOperationException(std::string("Try transit from trigger to state that can") +
                                            "not enter from " + NameOf(previous) + " to " + NameOf(entity));
}

}  // namespace

// The entry point becomes current without an OnEnter call. `_entryPoint` must stay declared before
// `_currentState`, which is initialised from it.
FSM::FSM(std::unique_ptr<FSMEntryPointState> entryPoint)
    : _entryPoint(std::move(entryPoint)), _currentState(_entryPoint.get()) {}

void FSM::Update() {
    if (!_currentState) return;
    FSMState& current = *_currentState;
    current.OnUpdate();
    const FSMEntity::Links& candidates = current.Next();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        FSMEntity* candidate = candidates[i];
        if (!candidate || !current.CanExit(candidate)) continue;
        switch (candidate->EntityKind()) {
            case FSMEntity::Kind::State: {
                auto& state = static_cast<FSMState&>(*candidate);
                if (!state.CanEnter(&current)) break;
                current.OnExit(&state);
                state.OnEnter(&current);
                _currentState = &state;
                return;
            }
            case FSMEntity::Kind::ThroughTransition: {
                auto& through = static_cast<FSMStateThroughTransition&>(*candidate);
                if (!through.CanEnter(&current)) {
                    // Only a refusal by the transition itself is reported to it; one vetoed by
                    // CanExit above is skipped silently. Either way the next candidate gets its
                    // turn.
                    through.OnCanNotExit();
                    break;
                }
                RunChain(current, through);
                return;
            }
            case FSMEntity::Kind::Other:
                break;
        }
    }
}

void FSM::RunChain(FSMState& from, FSMStateThroughTransition& first) {
    from.OnExit(&first);
    FSMEntity* entity = first.EnterAndGetNext(&from);
    first.OnExit();
    // The first transition is never handed on as the previous node.
    FSMEntity* previous = &from;
    int budget = ChainBudget;
    for (;;) {
        // After the first transition `previous` is still the exited state, so the message then
        // names that state rather than the transition.
        if (!entity) {
            throw engine::InvalidOperationException("The transition from " + NameOf(previous) + " in state " +
                                                    NameOf(_currentState) + " leads to no node");
        }
        switch (entity->EntityKind()) {
            case FSMEntity::Kind::State: {
                auto& state = static_cast<FSMState&>(*entity);
                // Unlike in Update, a refusal here throws: the old state has already exited, so
                // its other candidates can no longer be offered.
                if (!state.CanEnter(previous)) FailRefusedEntry(previous, entity);
                state.OnEnter(previous);
                _currentState = &state;
                return;
            }
            case FSMEntity::Kind::ThroughTransition: {
                auto& through = static_cast<FSMStateThroughTransition&>(*entity);
                if (!through.CanEnter(previous)) FailRefusedEntry(previous, entity);
                FSMEntity* following = through.EnterAndGetNext(previous);
                through.OnExit();
                // Counted after the node's action has run. With a budget of 17, sixteen further
                // transitions leave 1, and the seventeenth brings it to 0 and throws, even when
                // `following` is a state.
                if (--budget == 0) {
                    throw engine::InvalidOperationException(
                        "Infinity loop detected current state: " + NameOf(_currentState) +
                        ", next: " + NameOf(following));
                }
                previous = entity;
                entity = following;
                break;
            }
            case FSMEntity::Kind::Other:
                throw engine::InvalidOperationException("Unknown FSMEntity type " + NameOf(entity));
        }
    }
}

void FSM::Stop() {
    if (_currentState) _currentState->OnExit(nullptr);
}

}  // namespace game
