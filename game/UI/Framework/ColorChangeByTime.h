#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// An image whose colour runs from the first colour to the second and back, each way in
// `transitionSpeed` seconds of scaled time.
class ColorChangeByTime : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ColorChangeByTime";

    engine::Color firstColor = engine::Color::White();
    engine::Color secondColor = engine::Color::White();
    float transitionSpeed = 1;
    engine::Ref<engine::Image> image;

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("firstColor", firstColor);
        v("secondColor", secondColor);
        v("transitionSpeed", transitionSpeed);
        v("image", image);
    }

private:
    bool isReverseProcess = false;
    float timePassed = 0;
    float redColorDelta = 0;
    float greenColorDelta = 0;
    float blueColorDelta = 0;
    float alphaColorDelta = 0;
};

}  // namespace game
