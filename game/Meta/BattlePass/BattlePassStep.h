#pragma once

#include <cstdint>

#include "game/Meta/BattlePass/IBattlePassStep.h"

namespace game {

// A level with a reward on each of the three tracks.
class BattlePassStep : public IBattlePassStep {
public:
    std::int32_t level = 0;
    RewardWrapper free;
    RewardWrapper battlePass;
    RewardWrapper superBattlePass;

    std::int32_t Level() const override { return level; }
    const RewardWrapper& Free() const override { return free; }
    const RewardWrapper& BattlePass() const override { return battlePass; }
    const RewardWrapper& SuperBattlePass() const override { return superBattlePass; }

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("free", free);
        v("battlePass", battlePass);
        v("superBattlePass", superBattlePass);
    }
};

// A level of a point pass: reached at `pointsToUnlock` points.
class PointBattlePassStep final : public BattlePassStep {
public:
    std::int32_t pointsToUnlock = 0;

    template <class V>
    void Visit(V& v) {
        BattlePassStep::Visit(v);
        v("pointsToUnlock", pointsToUnlock);
    }
};

}  // namespace game
