/*
 * Turns a running stack count into a shader value on a set of renderers. Each change of the count,
 * the limit or the renderers pushes the value out again, so nothing is updated per frame.
 */
#include "game/Battle/Weapons/BoosterIntensityIndicator.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

BoosterIntensityIndicator::BoosterIntensityIndicator()
    : _property(engine::Shader::PropertyToID(IntensityProperty)) {}

void BoosterIntensityIndicator::Initialize(float stacksLimit, engine::Transform* target) {
    // The count is left alone here, so stacks added earlier show on the new renderers at once.
    _stacksLimit = stacksLimit;
    _renderers.clear();
    if (!target) return;
    for (engine::Renderer* renderer : target->GetObject().GetComponentsInChildren<engine::Renderer>(true))
        _renderers.emplace_back(renderer);
    SetColorIntensity();
}

void BoosterIntensityIndicator::AddStacks(float stacks) {
    _stacksCount += stacks;
    SetColorIntensity();
}

// With a limit of 10, 4 stacks give 0.4 and 15 give 1. Only the result is clamped: taking 3 from
// those 15 leaves 12, still shown as 1.
float BoosterIntensityIndicator::Intensity() const {
    return _stacksLimit > 0 ? std::clamp(_stacksCount / _stacksLimit, 0.0f, 1.0f) : 0.0f;
}

void BoosterIntensityIndicator::OnDisable() {
    _stacksCount = 0;
    SetColorIntensity();
}

void BoosterIntensityIndicator::SetColorIntensity() {
    const float intensity = Intensity();
    for (const engine::Ref<engine::Renderer>& ref : _renderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // Reads the renderer's block first so that other properties set on it survive the write.
        renderer->GetPropertyBlock(block);
        block.SetFloat(_property, intensity);
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace game
