#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Data/Idle/Inventory/InventoryFilter.h"

namespace game {

// One toggle of the inventory's options panel: the filter it chooses, the mark shown while that filter is
// the chosen one and its label.
class FilterToggle : public engine::Toggle {
public:
    static constexpr std::string_view TypeName = "FilterToggle";

    InventoryFilter FilterType = InventoryFilter::NotSelected;
    engine::Ref<engine::SceneObject> Selected;
    engine::Ref<engine::Text> Label;

    void SetTypeAndIcon(InventoryFilter filter, engine::SceneObject* selected, engine::Text* label) {
        FilterType = filter;
        Selected = selected;
        Label = label;
    }

    template <class V>
    void Visit(V& v) {
        engine::Toggle::Visit(v);
        v("FilterType", FilterType);
        v("Selected", Selected);
        v("Label", Label);
    }
};

}  // namespace game
