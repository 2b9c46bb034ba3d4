#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A background that scrolls without end along a slanted direction, wrapping at its own height, on
// unscaled time. Fails at start, naming its object, at an angle of 0 or 90 degrees (a wrap length would
// be zero).
class EndlessBackground : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EndlessBackground";
    static constexpr float LimitAngle = 90;

    float _speed = 10;
    float _angleDegrees = 45;

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_speed", _speed);
        v("_angleDegrees", _angleDegrees);
    }

private:
    engine::Ref<engine::Image> _image;
    float _backSizeHeight = 0;
    float _radians = 0;
    float _backPosY = 0;
    float _backPosX = 0;
};

}  // namespace game
