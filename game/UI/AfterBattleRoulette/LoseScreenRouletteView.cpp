/*
 * Runs the strip for one roll: SetUpRewards fills the cells and fixes the winning index, Animate
 * spins to it and marks the result, and FinalState puts up the end look. They share `_index` and
 * the local cell list, so SetUpRewards has to come first.
 */
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteView.h"

#include "engine/async/Delay.h"

namespace game {

namespace {

// Resources are compared by address, so two rewards match only when they refer to the same
// resource object.
bool SameReward(const RewardWrapper& a, const RewardWrapper& b) {
    return a.Type == b.Type && a.Resource.TryGet() == b.Resource.TryGet() && a.Count == b.Count &&
           a.Id == b.Id;
}

}  // namespace

void LoseScreenRouletteView::TakeCells() {
    if (_cellsTaken) return;
    // Set even when no cell is found, so cells added to `_cells` afterwards are not picked up.
    _cellsTaken = true;
    for (const engine::Ref<RouletteCell>& ref : _cells) {
        if (auto* cell = dynamic_cast<LoseScreenRouletteCell*>(ref.Get())) _localCells.emplace_back(cell);
    }
}

std::size_t LoseScreenRouletteView::CellCount() {
    TakeCells();
    return _localCells.size();
}

std::vector<std::size_t> LoseScreenRouletteView::SetUpRewards(const std::vector<RewardWrapper>& rewards,
                                                              const RewardWrapper& reward) {
    TakeCells();
    _index = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (SameReward(rewards[i], reward)) {
            _index = static_cast<std::int32_t>(i);
            break;
        }
    }
    std::vector<std::size_t> unshown;
    // The shorter list sets the end: with 5 rewards and 3 cells, rewards 3 and 4 are neither shown
    // nor reported in `unshown`.
    for (std::size_t i = 0; i < rewards.size() && i < _localCells.size(); ++i) {
        if (LoseScreenRouletteCell* cell = _localCells[i].Get(); cell && !cell->SetReward(rewards[i]))
            unshown.push_back(i);
    }
    return unshown;
}

engine::Task<void> LoseScreenRouletteView::Animate(engine::CancellationToken token) {
    co_await AnimateRoll(_index, token, nullptr);
    OnRollFinished();
    co_await engine::Delay(_delay, _ignoreTimeScale ? engine::DelayType::Unscaled : engine::DelayType::Scaled,
                           token);
}

void LoseScreenRouletteView::OnRollFinished() {
    for (std::size_t i = 0; i < _localCells.size(); ++i) {
        LoseScreenRouletteCell* cell = _localCells[i].Get();
        if (!cell) continue;
        if (static_cast<std::int32_t>(i) == _index)
            cell->EnableVFX();
        else
            cell->EnableShade();
    }
}

void LoseScreenRouletteView::FinalState() {
    for (std::size_t i = 0; i < _localCells.size(); ++i) {
        LoseScreenRouletteCell* cell = _localCells[i].Get();
        if (!cell) continue;
        // Clear has to come before EnableCollected, as it hides the collected mark and sets the
        // shade back to 0.
        cell->Clear();
        if (static_cast<std::int32_t>(i) == _index) cell->EnableCollected();
    }
}

}  // namespace game
