#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Axis flags of a spin: one axis, or a combination (which spins nothing).
enum class AxisFlags : std::int32_t { None = 0, X = 1, Y = 2, Z = 4 };

// Spins its object about one of its own axes at `_rotationSpeed` degrees per second of game time;
// any value of `_axis` other than a single axis turns nothing.
class Rotate : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Rotate";

    AxisFlags _axis = AxisFlags::Y;
    float _rotationSpeed = 50;

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_axis", _axis);
        v("_rotationSpeed", _rotationSpeed);
    }
};

}  // namespace game
