#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingView.h"
#include "game/Meta/BattlePass/IBattlePassModule.h"
#include "game/Meta/BattlePass/UI/BattlePassWindowContextBase.h"

namespace game {

// The scrolling list of a pass's levels, one row per level: filled from the pass's active steps, it
// scrolls to two rows above the first reward still to claim (else the last open level). Concrete pass
// screens give it their pass and bind their rows through RowBinder.
class BattlePassListView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BattlePassListView";
    using RowBinder =
        std::function<void(engine::SceneObject& row, const BattlePassStepItem& item, int index)>;

    engine::Ref<engine::RecyclingView> _list;

    void Initialize(IBattlePassModule& module, RowBinder binder);
    // Fills the rows and scrolls to the current one.
    void SetUpScrollData(const std::vector<BattlePassStepItem>& items);
    // Refills the rows without scrolling.
    void UpdateContents(const std::vector<BattlePassStepItem>& items);
    void ScrollToCurrent();

    const BattlePassWindowContextBase<IBattlePassModule>& Context() const { return _context; }
    // The row the last scroll went to.
    int ScrolledTo() const { return _scrolledTo; }

    template <class V>
    void Visit(V& v) {
        v("_list", _list);
    }

private:
    BattlePassWindowContextBase<IBattlePassModule> _context;
    RowBinder _binder;
    std::vector<BattlePassStepItem> _items;
    int _scrolledTo = -1;
};

}  // namespace game
