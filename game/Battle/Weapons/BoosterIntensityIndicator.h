#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// Makes a weapon glow with the stacks of a booster: the renderers under its target get the shader
// property "FlashHardness" = stacks / limit, clamped to 0..1. Disabling it returns the count to 0.
class BoosterIntensityIndicator : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BoosterIntensityIndicator";
    static constexpr std::string_view IntensityProperty = "FlashHardness";

    BoosterIntensityIndicator();

    // Keeps the limit and takes the renderers under `target` (none without one).
    void Initialize(float stacksLimit, engine::Transform* target);
    // Adds `stacks` (negative to take away) and shows the new intensity.
    void AddStacks(float stacks);
    float StackCount() const { return _stacksCount; }
    // stacks / limit, clamped to 0..1 (0 without a limit).
    float Intensity() const;

    void OnDisable() override;

    template <class V>
    void Visit(V&) {}

private:
    void SetColorIntensity();

    // The id of IntensityProperty, taken once.
    int _property;
    float _stacksLimit = 0;
    float _stacksCount = 0;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace game
