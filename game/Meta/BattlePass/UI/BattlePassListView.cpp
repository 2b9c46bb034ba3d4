/*
 * Fills a recycling list with a pass's steps and scrolls it to the step that matters now.
 * Initialize stores the pass and the row binder that the list's cell callback uses later, so it
 * has to run before the first fill. An update replaces the copied items first and gives the list
 * its row count last, so rows are bound from the new copy.
 */
#include "game/Meta/BattlePass/UI/BattlePassListView.h"

#include <utility>

#include "game/Meta/BattlePass/BattlePassListLogic.h"

namespace game {

void BattlePassListView::Initialize(IBattlePassModule& module, RowBinder binder) {
    _context.BattlePassModule = &module;
    _binder = std::move(binder);
    if (engine::RecyclingView* list = _list.Get()) {
        // The callback reads _binder and _items when a row is bound, not now; an index outside the
        // current copy leaves the row untouched.
        list->SetCellBinder([this](engine::SceneObject& row, int index) {
            if (_binder && index >= 0 && index < static_cast<int>(_items.size()))
                _binder(row, _items[index], index);
        });
    }
}

void BattlePassListView::SetUpScrollData(const std::vector<BattlePassStepItem>& items) {
    UpdateContents(items);
    ScrollToCurrent();
}

void BattlePassListView::UpdateContents(const std::vector<BattlePassStepItem>& items) {
    // A copy: the pass refills its own list at its next call.
    _items = items;
    _context.CellsCount = static_cast<std::int32_t>(_items.size());
    _context.IndexOfLastOpenedLevel =
        _context.BattlePassModule ? _context.BattlePassModule->GetIndexOfLastOpenedLevel(_items) : -1;
    if (engine::RecyclingView* list = _list.Get()) list->SetItemCount(static_cast<int>(_items.size()));
}

void BattlePassListView::ScrollToCurrent() {
    if (!_context.BattlePassModule) return;
    IBattlePassModule& pass = *_context.BattlePassModule;
    const std::int32_t target = BattlePassListLogic::IndexOfFirstUnclaimedRewardOrLastOpenedLevel(
        _items, pass.IsPurchased(BattlePassType::BattlePass),
        pass.IsPurchased(BattlePassType::SuperBattlePass));
    // Kept even when the list reference is empty, so ScrolledTo still reports the computed row.
    _scrolledTo = BattlePassListLogic::ScrollIndex(target);
    if (engine::RecyclingView* list = _list.Get())
        list->ScrollTo(_scrolledTo, BattlePassListLogic::ScrollDuration, 0);
}

}  // namespace game
