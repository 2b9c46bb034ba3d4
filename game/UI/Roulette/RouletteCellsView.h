#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/Roulette/RouletteCell.h"

namespace game {

// A strip of roulette cells and its spin: a highlight walks the cells, whole passes first, slowing
// from the fastest to the slowest step as it nears the winning cell, where it stays lit.
class RouletteCellsView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RouletteCellsView";

    std::vector<engine::Ref<RouletteCell>> _cells;
    bool _ignoreTimeScale = true;
    std::int32_t _fullSpinsBeforeReward = 2;
    // Milliseconds a cell stays lit: the fastest, the slowest, and the winning cell at the end.
    std::int32_t _cellHighlightDuration = 60;
    std::int32_t _maxCellHighlightDuration = 300;
    std::int32_t _rewardHighlightDuration = 400;

    // Ends when the winning cell has been lit for its time; the token stops it (with the cancellation
    // error) and leaves every cell unlit.
    engine::Task<void> AnimateRoll(std::int32_t rewardIndex, engine::CancellationToken token,
                                   std::function<void()> fullSpinsCallback);
    // The milliseconds of the step at `current` of `final`: the pace slows as the end nears.
    std::int32_t GetHighlightDuration(std::int32_t current, std::int32_t final) const;

    template <class V>
    void Visit(V& v) {
        v("_cells", _cells);
        v("_ignoreTimeScale", _ignoreTimeScale);
        v("_fullSpinsBeforeReward", _fullSpinsBeforeReward);
        v("_cellHighlightDuration", _cellHighlightDuration);
        v("_maxCellHighlightDuration", _maxCellHighlightDuration);
        v("_rewardHighlightDuration", _rewardHighlightDuration);
    }

private:
    engine::Task<void> Light(RouletteCell& cell, std::int32_t milliseconds, engine::CancellationToken token);
};

}  // namespace game
