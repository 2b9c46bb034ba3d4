#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Spins its object about its own Z axis at `_rotationSpeed` degrees per second of unscaled time, so
// it keeps turning while the game's time is stopped (loading spinners).
class RotateUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RotateUI";

    float _rotationSpeed = 50;

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_rotationSpeed", _rotationSpeed);
    }
};

}  // namespace game
