/*
 * Collects the state boosters reported by the enemy's effects holder and lends the enemy to one of
 * them while this state is current. The holder's messages fill and shrink the list at any time; a
 * non-empty list lets the machine in, an empty one lets it out. The current pointer is null
 * outside the state, so a booster that merely waits gets neither OnEnter nor OnExit.
 */
#include "game/Battle/Enemies/AI/States/BoosterAIState.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"

namespace game {

BoosterAIState::BoosterAIState(Enemy& e, const BoosterAIStateData& data) : BaseEnemyAIState(e, data) {
    EnemyBoosterEffectsHolder* holder = e.BoosterEffectsHolder();
    if (!holder) throw engine::InvalidOperationException("The enemy " + e.Name() + " is not initialised");
    // The listening ends with the state, which lives as long as the enemy's machine.
    holder->Listen(*this);
}

void BoosterAIState::OnEffectAdded(const EffectAddedEvent& added) {
    auto* booster = dynamic_cast<IStateBooster*>(added.BoosterEffect);
    if (booster && std::find(_boosters.begin(), _boosters.end(), booster) == _boosters.end())
        _boosters.push_back(booster);
}

void BoosterAIState::OnEffectRemoved(const EffectRemovedEvent& removed) {
    auto* booster = dynamic_cast<IStateBooster*>(removed.BoosterEffect);
    if (!booster) return;
    std::erase(_boosters, booster);
    // A waiting booster just leaves the list. With A in control and B waiting, removing A exits A
    // and enters B without leaving the state.
    if (booster != _currentBooster) return;
    _currentBooster->OnExit(&_e);
    // The removed booster is gone after this message: the state must not reach it on its exit.
    _currentBooster = _boosters.empty() ? nullptr : _boosters.front();
    if (_currentBooster) _currentBooster->OnEnter(&_e);
}

bool BoosterAIState::CanEnter(FSMEntity*) {
    return !_boosters.empty();
}

void BoosterAIState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    // Needs a non-empty list, which CanEnter has checked.
    _currentBooster = _boosters.front();
    _currentBooster->OnEnter(&_e);
}

bool BoosterAIState::CanExit(FSMEntity*) {
    return _boosters.empty();
}

void BoosterAIState::OnExit(FSMEntity* nextState) {
    BaseEnemyAIState::OnExit(nextState);
    if (_currentBooster) _currentBooster->OnExit(&_e);
    _currentBooster = nullptr;
    _boosters.clear();
}

}  // namespace game
