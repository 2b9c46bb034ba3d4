/*
 * Each Update turns the time into a point on a triangle wave and sets it on the renderer through a
 * property block.
 */
#include "game/Core/KovraRender/Runtime/Components/Utils/EmissionPingPong.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ShaderNames.h"
#include "engine/scene/SceneObject.h"

namespace game {

const int EmissionPingPong::EmissionPower = engine::ShaderNames::PropertyId("_EmissionPower");

float EmissionPingPong::Evaluate(float low, float high, double t) {
    const double length = static_cast<double>(high) - static_cast<double>(low);
    // No range, no wave (and no division by it).
    if (!(length > 0)) return low;
    const double period = 2 * length;
    // Floor keeps the remainder positive for negative t too; the clamp catches rounding at the
    // ends.
    const double r = std::clamp(t - period * std::floor(t / period), 0.0, period);
    // For low 0.1, high 1 and t 2.25: length 0.9, period 1.8, r 0.45, so the result is 1 - 0.45 =
    // 0.55.
    return static_cast<float>(low + length - std::abs(r - length));
}

void EmissionPingPong::Start() {
    _propertyBlock = engine::MaterialPropertyBlock();
    _renderer = engine::Ref<engine::Renderer>(GetObject().GetComponent<engine::Renderer>());
}

void EmissionPingPong::Update() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    float low = minEmission;
    float high = maxEmission;
    if (high < low) {
        // Warned once per component, though the swap is done every frame on local copies.
        if (!_warnedInverted) {
            _warnedInverted = true;
            engine::Log::Warning("EmissionPingPong on " + GetObject().Name() +
                                 ": maxEmission is below minEmission; the two are swapped");
        }
        std::swap(low, high);
    }
    _propertyBlock.SetFloat(EmissionPower, Evaluate(low, high, engine::Time::TimeSinceStart() * speed));
    renderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace game
