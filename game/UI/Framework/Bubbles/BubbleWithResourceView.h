/*
 * Adds an item cell to the animated bubble, leaving all the motion to the base class.
 */
#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Bubbles/AnimatedBubbleBase.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// A speech bubble with an item cell.
class BubbleWithResourceView : public AnimatedBubbleBase {
public:
    static constexpr std::string_view TypeName = "BubbleWithResourceView";

    engine::Ref<ResourceView> _resourceView;

    void SetResourceView(const ResourceData& data) {
        // Without a cell the data is dropped, so the cell must be assigned before this call;
        // nothing is kept for later.
        if (ResourceView* view = _resourceView.Get()) view->Setup(data, false, EquipType::None);
    }

    template <class V>
    void Visit(V& v) {
        // The base fields go first; without this call the visitor would miss the content and
        // timings.
        AnimatedBubbleBase::Visit(v);
        v("_resourceView", _resourceView);
    }
};

}  // namespace game
