#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

// A single pet's stage: where the pet stands; showing it shows the whole stage.
class MetaPetInfoDecor : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MetaPetInfoDecor";

    engine::Ref<engine::Transform> SpawnPoint;

    bool Active() const { return GetObject().ActiveSelf(); }
    void SetActive(bool value) { GetObject().SetActive(value); }

    template <class V>
    void Visit(V& v) {
        v("SpawnPoint", SpawnPoint);
    }
};

}  // namespace game
