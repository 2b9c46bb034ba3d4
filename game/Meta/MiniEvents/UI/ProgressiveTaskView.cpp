/*
 * Fills a task row through the base class, then spreads the step's rewards over the row's cells.
 */
#include "game/Meta/MiniEvents/UI/ProgressiveTaskView.h"

#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Meta/Tasks/ProgressiveQuestData.h"

namespace game {

void ProgressiveTaskView::Setup(std::shared_ptr<IProgressableData> data) {
    // Cast before the move below, which leaves `data` empty.
    const auto* step = dynamic_cast<const ProgressiveQuestData*>(data.get());
    TaskElementView::Setup(std::move(data));
    if (!step) return;
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        ResourceView* cell = _rewardViews[i].Get();
        if (!cell) continue;
        // With 2 rewards and 4 cells, cells 0 and 1 show and 2 and 3 are switched off.
        const bool shown = i < step->Rewards.size() && step->Rewards[i].resource.Get();
        cell->GetObject().SetActive(shown);
        if (shown) cell->Setup(step->Rewards[i].ToResourceData(), false, EquipType::None);
    }
}

}  // namespace game
