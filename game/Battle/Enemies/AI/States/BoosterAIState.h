#pragma once

#include <vector>

#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/BoosterAIStateData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"

namespace game {

class IStateBooster;

// Hands the enemy to its state boosters (stuns and the like): the first collected one is in control
// while the state is current. Boosters are collected in every state, so the machine can hand over as
// soon as the current state lets go. It listens to the enemy's holder from its making to its end (or the
// holder's), ahead of the holder's subscribers.
class BoosterAIState final : public BaseEnemyAIState<BoosterAIStateData>, private EffectListener {
public:
    // Throws InvalidOperationException for an enemy without its holder (not initialised).
    BoosterAIState(Enemy& e, const BoosterAIStateData& data);

    bool CanEnter(FSMEntity* previousState) override;
    void OnEnter(FSMEntity* previousState) override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;

    IStateBooster* CurrentBooster() const { return _currentBooster; }

private:
    void OnEffectAdded(const EffectAddedEvent& added) override;
    void OnEffectRemoved(const EffectRemovedEvent& removed) override;

    std::vector<IStateBooster*> _boosters;
    IStateBooster* _currentBooster = nullptr;
};

}  // namespace game
