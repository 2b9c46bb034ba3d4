#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Shakes its object (a camera) when a feedback asks for it: an offset of its local position, added
// after every frame's other updates and taken back when the shake ends. A position set by other code
// in between becomes the new rest position.
class CameraShaker : public Component {
public:
    static constexpr std::string_view TypeName = "CameraShaker";

    // Every enabled shaker shakes.
    static void ShakeAll(float duration, float amplitude, float frequency);
    void Shake(float duration, float amplitude, float frequency);
    bool IsShaking() const { return _left > 0; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float _duration = 0;
    float _left = 0;
    float _amplitude = 0;
    float _frequency = 0;
    float _phase = 0;
    Vector3 _offset{0.0f};
    Vector3 _written{0.0f};
    std::uint32_t _random = 0x2545F491u;
};

}  // namespace engine
