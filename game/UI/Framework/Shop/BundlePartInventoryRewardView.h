#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// A part view of offer cells: the part in an item cell; asking for its information tells the screen
// that opens the part's information window.
class BundlePartInventoryRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BundlePartInventoryRewardView";

    engine::Ref<ResourceView> _resourceView;

    void SetUp(const ResourceData& part) {
        _part = part;
        if (ResourceView* view = _resourceView.Get()) view->Setup(part, false, EquipType::None);
    }
    void ShowPartInfo() {
        if (_part) _onShowPartInfo.Invoke(*_part);
    }
    engine::UiEvent<const ResourceData&>& OnShowPartInfo() { return _onShowPartInfo; }
    const std::optional<ResourceData>& Part() const { return _part; }

    template <class V>
    void Visit(V& v) {
        v("_resourceView", _resourceView);
    }

private:
    std::optional<ResourceData> _part;
    engine::UiEvent<const ResourceData&> _onShowPartInfo;
};

}  // namespace game
