#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Activates OBJToActivate `lifeTime` seconds of game time after the component is enabled, once per
// component: enabling it again restarts the countdown but activates nothing.
class ActivateAfterScript : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ActivateAfterScript";

    float lifeTime = 0;
    engine::Ref<engine::SceneObject> OBJToActivate;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("lifeTime", lifeTime);
        v("OBJToActivate", OBJToActivate);
    }

private:
    bool _needToActivate = true;
    float _lifeTime = 0;
};

}  // namespace game
