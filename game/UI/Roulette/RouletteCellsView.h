#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/UI/Roulette/RouletteCell.h"

namespace game {

// A strip of roulette cells and its spin: a highlight walks the cells, whole passes first, speeding up
// over the first cells and slowing down over the last ones before the winning cell, where it stays lit.
// Cells 0..n-1 show the n common rewards of the roulette's pool in pool order; the special cell (the
// first one marked special) shows the super reward.
class RouletteCellsView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RouletteCellsView";

    std::vector<engine::Ref<RouletteCell>> _cells;
    bool _ignoreTimeScale = true;
    std::int32_t _fullSpinsBeforeReward = 2;
    // Milliseconds a cell stays lit: the fastest, the slowest, and the winning cell at the end.
    std::int32_t _cellHighlightDuration = 60;
    std::int32_t _maxCellHighlightDuration = 300;
    // Cells at the start slowed by the speed-up curve, and before the final cell by the slow-down curve.
    std::int32_t _speedUpCells = 0;
    std::int32_t _speedDownCells = 0;
    std::int32_t _rewardHighlightDuration = 400;
    engine::Ease _inEase = engine::Ease::Linear;
    engine::Ease _outEase = engine::Ease::Linear;

    void Awake() override;

    // Any roulette with BaseConfig().CommonRewardsPool: cell i shows pool reward i; cells beyond the
    // pool keep what they show.
    template <class TRoulette>
    void Init(const TRoulette& roulette) {
        InitPool(roulette.BaseConfig().CommonRewardsPool);
    }
    void InitPool(const std::vector<ResourceRewardData>& pool);
    // The special cell, when the strip has one, shows `reward` / is shaded.
    void SetSpecialReward(const ResourceRewardData& reward);
    void SetSpecialCellCollected();
    RouletteCell* SpecialCell() const { return _specialCell.Get(); }

    // Ends when the winning cell has been lit for its time; the token stops it (with the cancellation
    // error) and leaves every cell unlit. `fullSpinsCallback` runs once the whole passes are done.
    engine::Task<void> AnimateRoll(std::int32_t rewardIndex, engine::CancellationToken token,
                                   std::function<void()> fullSpinsCallback);
    // The milliseconds the step at `currentIndex` stays lit when the walk ends at `finalIndex`.
    std::int32_t GetHighlightDuration(std::int32_t currentIndex, std::int32_t finalIndex) const;

    template <class V>
    void Visit(V& v) {
        v("_cells", _cells);
        v("_ignoreTimeScale", _ignoreTimeScale);
        v("_fullSpinsBeforeReward", _fullSpinsBeforeReward);
        v("_cellHighlightDuration", _cellHighlightDuration);
        v("_maxCellHighlightDuration", _maxCellHighlightDuration);
        v("_speedUpCells", _speedUpCells);
        v("_speedDownCells", _speedDownCells);
        v("_rewardHighlightDuration", _rewardHighlightDuration);
        v("_inEase", _inEase);
        v("_outEase", _outEase);
    }

private:
    engine::Task<void> Light(RouletteCell& cell, std::int32_t milliseconds, engine::CancellationToken token);
    void FindSpecialCell();

    engine::Ref<RouletteCell> _specialCell;
    bool _specialFound = false;
};

}  // namespace game
