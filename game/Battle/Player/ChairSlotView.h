#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// On a chair-slot anchor: the slot's effects, shown while equipment sits on it.
class ChairSlotView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ChairSlotView";

    // Nothing without an effects container.
    void EnableEffects(bool enable);
    void PlaceEquipment() {}
    void SetEffectsContainer(engine::SceneObject* container) { _effectsContainer = container; }

    template <class V>
    void Visit(V& v) {
        v("_effectsContainer", _effectsContainer);
    }

private:
    engine::Ref<engine::SceneObject> _effectsContainer;
};

}  // namespace game
