#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class InventoryPoiHelper;

// The badge of the inventory tab's navigation button: from its start the inventory's badge helper drives
// the normal look's badge; the selected look shows none.
class InventoryButton : public engine::Component, public engine::Injectable<InventoryButton> {
public:
    static constexpr std::string_view TypeName = "InventoryButton";

    engine::Ref<engine::SceneObject> _poiDefault;
    engine::Ref<engine::SceneObject> _poiSelected;

    void Inject(InventoryPoiHelper* poiHelper) { _poiHelper = poiHelper; }
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_poiDefault", _poiDefault);
        v("_poiSelected", _poiSelected);
    }

private:
    InventoryPoiHelper* _poiHelper = nullptr;
};

}  // namespace game
