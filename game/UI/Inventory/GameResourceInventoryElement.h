#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "game/UI/Inventory/GameResourcesGrid.h"

namespace game {

class PartInfoWindow;

// One cell of the parts grid: draws its part through the item cell and routes its taps as the grid's
// context says (Part selection or the part info window).
class GameResourceInventoryElement : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GameResourceInventoryElement";

    engine::Ref<ResourceView> _resourceView;

    void SetContext(GameResourcesGrid& grid) { _grid = &grid; }
    void Start() override;
    void OnDisable() override;

    // Draws `item` with the selection and the highlight the context holds for it.
    void UpdateContent(const ResourceData& item);
    const std::optional<ResourceData>& Data() const { return _resourceData; }
    void SelectThisElement();
    // Marks the cell selected or not and keeps the context's list of ids in step.
    void SetSelection(bool selected);
    void RefreshHighlight();
    bool IsHighlighted() const;

    template <class V>
    void Visit(V& v) {
        v("_resourceView", _resourceView);
    }

private:
    void Select();
    bool HasItem() const { return _resourceData && _resourceData->inventoryData; }

    GameResourcesGrid* _grid = nullptr;
    std::optional<ResourceData> _resourceData;
    PartInfoWindow* _infoWindow = nullptr;
    bool _started = false;
};

}  // namespace game
