/*
 * Moves a highlight along a strip of cells until it rests on the winner. AnimateRoll awaits Light
 * for each cell in turn, so one cell's wait ends before the next is lit, and GetHighlightDuration
 * sets the pace from the overall step number. The special cell is looked up once and cached for
 * the calls that change it.
 */
#include "game/UI/Roulette/RouletteCellsView.h"

#include "engine/async/Delay.h"

namespace game {

void RouletteCellsView::Awake() {
    FindSpecialCell();
}

void RouletteCellsView::FindSpecialCell() {
    // Set even when the search finds nothing, so a strip without a special cell is not searched
    // again.
    _specialFound = true;
    _specialCell = {};
    for (const engine::Ref<RouletteCell>& ref : _cells) {
        if (RouletteCell* cell = ref.Get(); cell && cell->IsSpecial()) {
            _specialCell = ref;
            return;
        }
    }
}

// Entries match cells by index. The special cell refuses its entry, which is skipped rather than
// moved on: with the special cell at 2, pool[2] is not shown.
void RouletteCellsView::InitPool(const std::vector<ResourceRewardData>& pool) {
    for (std::size_t i = 0; i < pool.size() && i < _cells.size(); ++i) {
        if (RouletteCell* cell = _cells[i].Get()) cell->TrySetReward(pool[i], false);
    }
}

void RouletteCellsView::SetSpecialReward(const ResourceRewardData& reward) {
    if (!_specialFound) FindSpecialCell();
    if (RouletteCell* cell = _specialCell.Get()) cell->TrySetReward(reward, true);
}

void RouletteCellsView::SetSpecialCellCollected() {
    if (!_specialFound) FindSpecialCell();
    if (RouletteCell* cell = _specialCell.Get()) cell->SetCollected();
}

// With a base of 50 ms, a maximum of 250, 4 cells at each end, linear easing and finalIndex 20,
// step 0 takes 250, step 2 takes 150, steps 4 to 15 take 50, step 16 takes 100 and step 19 takes
// 250.
std::int32_t RouletteCellsView::GetHighlightDuration(std::int32_t currentIndex,
                                                     std::int32_t finalIndex) const {
    const auto range = static_cast<float>(_maxCellHighlightDuration - _cellHighlightDuration);
    std::int32_t duration = _cellHighlightDuration;
    if (currentIndex < _speedUpCells) {
        const float t = static_cast<float>(_speedUpCells - currentIndex) / static_cast<float>(_speedUpCells);
        duration += static_cast<std::int32_t>(engine::EvaluateEase(_inEase, t) * range);
    }
    if (currentIndex < finalIndex - _speedDownCells) return duration;
    // No slow-down cells: the pace stays as it is up to the final cell.
    if (_speedDownCells <= 0) return duration;
    const float t = static_cast<float>(currentIndex + _speedDownCells - finalIndex + 1) /
                    static_cast<float>(_speedDownCells);
    return _cellHighlightDuration + static_cast<std::int32_t>(engine::EvaluateEase(_outEase, t) * range);
}

engine::Task<void> RouletteCellsView::Light(RouletteCell& cell, std::int32_t milliseconds,
                                            engine::CancellationToken token) {
    // Unlit again however the wait ends (a cancelled spin included).
    struct Unlight {
        // A reference rather than a pointer, since the cell may be destroyed during the wait.
        engine::Ref<RouletteCell> cell;
        ~Unlight() {
            if (RouletteCell* lit = cell.Get()) lit->Deselect();
        }
    } unlight{engine::Ref<RouletteCell>(&cell)};
    cell.Select();
    co_await engine::Delay(milliseconds / 1000.0,
                           _ignoreTimeScale ? engine::DelayType::Unscaled : engine::DelayType::Scaled, token);
}

engine::Task<void> RouletteCellsView::AnimateRoll(std::int32_t rewardIndex, engine::CancellationToken token,
                                                  std::function<void()> fullSpinsCallback) {
    const auto count = static_cast<std::int32_t>(_cells.size());
    if (count == 0) co_return;
    // The winner's step number: 8 cells, 2 full spins and reward 3 give 19, so steps 0 to 18 lead
    // up to it.
    const std::int32_t finalIndex = rewardIndex + _fullSpinsBeforeReward * count;
    std::int32_t current = 0;
    for (std::int32_t spin = 0; spin < _fullSpinsBeforeReward; ++spin) {
        for (const engine::Ref<RouletteCell>& ref : _cells) {
            if (RouletteCell* cell = ref.Get())
                co_await Light(*cell, GetHighlightDuration(current, finalIndex), token);
            // Counted for empty references too, which keeps the pace tied to the position on the
            // strip.
            ++current;
        }
    }
    // Called once between the full spins and the final stretch; with no full spins it comes before
    // any cell is lit.
    if (fullSpinsCallback) fullSpinsCallback();
    for (std::int32_t i = 0; i < rewardIndex && i < count; ++i) {
        if (RouletteCell* cell = _cells[static_cast<std::size_t>(i)].Get())
            co_await Light(*cell, GetHighlightDuration(current, finalIndex), token);
        ++current;
    }
    // An index outside the strip ends the roll without a winner.
    if (rewardIndex < 0 || rewardIndex >= count) co_return;
    if (RouletteCell* winner = _cells[static_cast<std::size_t>(rewardIndex)].Get())
        co_await Light(*winner, _rewardHighlightDuration, token);
}

}  // namespace game
