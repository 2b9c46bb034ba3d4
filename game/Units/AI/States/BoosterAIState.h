#pragma once

#include <vector>

#include "engine/messaging/Subscription.h"
#include "game/Units/AI/States/BaseEnemyAIState.h"
#include "game/Units/AI/StatesData/BoosterAIStateData.h"

namespace game {

class IStateBooster;

// Hands the enemy to its state boosters (stuns and the like): the first collected one is in control
// while the state is current. Boosters are collected in every state, so the machine can hand over as
// soon as the current state lets go.
class BoosterAIState final : public BaseEnemyAIState<BoosterAIStateData> {
public:
    BoosterAIState(Enemy& e, const BoosterAIStateData& data);

    bool CanEnter(FSMEntity* previousState) override;
    void OnEnter(FSMEntity* previousState) override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;

    IStateBooster* CurrentBooster() const { return _currentBooster; }

private:
    std::vector<IStateBooster*> _boosters;
    IStateBooster* _currentBooster = nullptr;
    engine::Subscription _added;
    engine::Subscription _removed;
};

}  // namespace game
