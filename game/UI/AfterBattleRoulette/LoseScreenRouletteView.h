#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteCell.h"
#include "game/UI/Roulette/RouletteCellsView.h"

namespace game {

// The lose screen's strip: its cells show the roll's rewards, the spin stops on the winning one.
class LoseScreenRouletteView : public RouletteCellsView {
public:
    static constexpr std::string_view TypeName = "LoseScreenRouletteView";

    float _delay = 0.5f;

    // Cell i shows rewards[i]; the winning cell is the first showing `reward`. The rewards the cells
    // could not show, by index.
    std::vector<std::size_t> SetUpRewards(const std::vector<RewardWrapper>& rewards,
                                          const RewardWrapper& reward);
    engine::Task<void> Animate(engine::CancellationToken token);
    void OnRollFinished();
    // Every cell cleared, the winning one marked collected.
    void FinalState();

    std::size_t CellCount();
    std::int32_t Index() const { return _index; }
    LoseScreenRouletteCell* Cell(std::size_t i) {
        return i < _localCells.size() ? _localCells[i].Get() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        RouletteCellsView::Visit(v);
        v("_delay", _delay);
    }

private:
    void TakeCells();

    std::vector<engine::Ref<LoseScreenRouletteCell>> _localCells;
    bool _cellsTaken = false;
    std::int32_t _index = 0;
};

}  // namespace game
