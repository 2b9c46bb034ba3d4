#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Lets its renderer's emission rise and fall between two values through a property block of its own,
// so that the renderer keeps sharing its material.
class EmissionPingPong : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EmissionPingPong";
    static const int EmissionPower;

    float minEmission = 0.1f;
    float maxEmission = 1;
    float speed = 1;

    // A triangle wave from `low` up to `high` and back, period 2 (high - low) in `t`; `low` when the
    // two are equal. `low` must not be above `high`.
    static float Evaluate(float low, float high, double t);

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("minEmission", minEmission);
        v("maxEmission", maxEmission);
        v("speed", speed);
    }

private:
    engine::MaterialPropertyBlock _propertyBlock;
    engine::Ref<engine::Renderer> _renderer;
    bool _warnedInverted = false;
};

}  // namespace game
