#include "game/UI/Roulette/RouletteCellsView.h"

#include <algorithm>

#include "engine/async/Delay.h"

namespace game {

std::int32_t RouletteCellsView::GetHighlightDuration(std::int32_t current, std::int32_t final) const {
    if (final <= 0) return _maxCellHighlightDuration;
    const float progress = std::clamp(static_cast<float>(current) / static_cast<float>(final), 0.0f, 1.0f);
    // Quadratic slow-down: most of the strip runs fast, the last cells crawl.
    const float eased = progress * progress;
    return _cellHighlightDuration +
           static_cast<std::int32_t>(eased *
                                     static_cast<float>(_maxCellHighlightDuration - _cellHighlightDuration));
}

engine::Task<void> RouletteCellsView::Light(RouletteCell& cell, std::int32_t milliseconds,
                                            engine::CancellationToken token) {
    // Unlit again however the wait ends (a cancelled spin included).
    struct Unlight {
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
    const std::int32_t finalIndex = rewardIndex + _fullSpinsBeforeReward * count;
    std::int32_t current = 0;
    for (std::int32_t spin = 0; spin < _fullSpinsBeforeReward; ++spin) {
        for (const engine::Ref<RouletteCell>& ref : _cells) {
            if (RouletteCell* cell = ref.Get())
                co_await Light(*cell, GetHighlightDuration(current, finalIndex), token);
            ++current;
        }
    }
    if (fullSpinsCallback) fullSpinsCallback();
    for (std::int32_t i = 0; i < rewardIndex && i < count; ++i) {
        if (RouletteCell* cell = _cells[static_cast<std::size_t>(i)].Get())
            co_await Light(*cell, GetHighlightDuration(current, finalIndex), token);
        ++current;
    }
    if (rewardIndex < 0 || rewardIndex >= count) co_return;
    RouletteCell* winner = _cells[static_cast<std::size_t>(rewardIndex)].Get();
    if (!winner) co_return;
    winner->Select();
    co_await engine::Delay(_rewardHighlightDuration / 1000.0,
                           _ignoreTimeScale ? engine::DelayType::Unscaled : engine::DelayType::Scaled, token);
}

}  // namespace game
