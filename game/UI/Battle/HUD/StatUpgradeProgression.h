#pragma once

#include <cstdint>
#include <string>

#include "engine/di/TypeList.h"
#include "game/UI/Battle/HUD/IStatUpgradeProgression.h"

namespace game {

class IdleProgressionController;
class IdleStatUtil;
class LazyPlayer;

// The stat buttons' view of the run's stat progression: prices, levels and purchases from the run's
// progression controller, paid for the scene's player character, and the value texts of the stat texts.
// A booster that is no stat of the run, or a scene outside a run, has no price and level 0.
class StatUpgradeProgression final : public IStatUpgradeProgression {
public:
    using Dependencies = engine::TypeList<IdleProgressionController*, LazyPlayer&, IdleStatUtil*>;
    StatUpgradeProgression(IdleProgressionController* controller, LazyPlayer& player, IdleStatUtil* statUtil)
        : _controller(controller), _player(player), _statUtil(statUtil) {}

    const IPriceData* GetNextPrice(const ParamModificatorBoosterData* booster) const override;
    std::int32_t GetLevel(const ParamModificatorBoosterData* booster) const override;
    bool TryUpgrade(const ParamModificatorBoosterData* booster) override;
    std::string GetCurrentValue(const ParamModificatorBoosterData* booster) const override;

private:
    bool IsStat(const ParamModificatorBoosterData* booster) const;

    IdleProgressionController* _controller;
    LazyPlayer& _player;
    IdleStatUtil* _statUtil;
};

}  // namespace game
