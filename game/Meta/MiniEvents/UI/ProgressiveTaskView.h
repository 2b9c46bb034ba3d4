#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// A task row of one step with the step's rewards, one cell each; cells beyond the rewards are hidden.
class ProgressiveTaskView : public TaskElementView {
public:
    static constexpr std::string_view TypeName = "ProgressiveTaskView";

    std::vector<engine::Ref<ResourceView>> _rewardViews;

    void Setup(std::shared_ptr<IProgressableData> data) override;

    template <class V>
    void Visit(V& v) {
        TaskElementView::Visit(v);
        v("_rewardViews", _rewardViews);
    }
};

}  // namespace game
