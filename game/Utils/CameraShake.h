#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// A short positional shake of its object (the camera): `ShakesCount` shakes, `DelayBetweenShakes`
// seconds of game time apart, each moving the object by random x and z offsets within +-strength,
// the strength dropping by `StrengthDrop` after each. Nothing moves it back: the camera's follow
// pulls it to its place.
class CameraShake : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraShake";

    float DelayBetweenShakes = 0;
    std::int32_t ShakesCount = 0;
    float ShakesStrength = 0;
    float StrengthDrop = 0;

    // (Re)starts the sequence; the first shake comes at the next frame.
    void StartShaking();
    bool IsShaking() const { return _shakingActive; }

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("DelayBetweenShakes", DelayBetweenShakes);
        v("ShakesCount", ShakesCount);
        v("ShakesStrength", ShakesStrength);
        v("StrengthDrop", StrengthDrop);
    }

private:
    std::int32_t _shakesLeft = 0;
    bool _shakingActive = false;
    float _timeSinceLastShake = 0;
    float _currentShakeStrength = 0;
};

}  // namespace game
