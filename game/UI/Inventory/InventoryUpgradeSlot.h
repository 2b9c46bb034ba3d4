#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// A one-item slot of the upgrade, rarity roll and rarity transfer screens.
class InventoryUpgradeSlot : public engine::Component {
public:
    static constexpr std::string_view TypeName = "InventoryUpgradeSlot";

    engine::Ref<ResourceView> _resourceView;

    void Start() override;

    // Shows the item, or the empty look for none.
    void SelectItem(const std::optional<ResourceData>& item);
    // False for an empty slot; the same owned record for a unique item, else the same definition.
    bool IsSameItem(const ResourceData& item) const;
    // Forgets the item at once, plays the disappear animation, then shows the empty look and calls back.
    void Hide(std::function<void()> callback);

    const std::optional<ResourceData>& SelectedItemData() const { return _selectedItemData; }
    bool AnimationFinished() const { return _animationFinished; }
    ResourceButton* Button() const {
        ResourceView* view = _resourceView.Get();
        return view ? view->ActionButton() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("_resourceView", _resourceView);
    }

private:
    std::optional<ResourceData> _selectedItemData;
    bool _animationFinished = true;
};

}  // namespace game
