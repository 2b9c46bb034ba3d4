/*
 * Blends an image's colour back and forth between two colours. Start fixes the channel differences
 * that Update scales by the elapsed share of the current leg, so a colour changed after Start
 * leaves them stale.
 */
#include "game/UI/Framework/ColorChangeByTime.h"

#include "engine/core/Time.h"

namespace game {

void ColorChangeByTime::Start() {
    isReverseProcess = false;
    timePassed = 0;
    redColorDelta = firstColor.r - secondColor.r;
    greenColorDelta = firstColor.g - secondColor.g;
    blueColorDelta = firstColor.b - secondColor.b;
    alphaColorDelta = firstColor.a - secondColor.a;
}

void ColorChangeByTime::Update() {
    timePassed += static_cast<float>(engine::Time::DeltaTime());
    // Chosen before the flip below, so the frame that ends a leg lands exactly on that leg's end
    // colour.
    const engine::Color& base = isReverseProcess ? secondColor : firstColor;
    const float sign = isReverseProcess ? -1.0f : 1.0f;
    float factor;
    if (timePassed > transitionSpeed) {
        isReverseProcess = !isReverseProcess;
        timePassed = 0;
        factor = sign;
    } else {
        // For red from 1 to 0.2 the delta is 0.8: a quarter of the way out gives 1 - 0.2 = 0.8, a
        // quarter of the way back 0.2 + 0.2 = 0.4.
        factor = sign * timePassed / transitionSpeed;
    }
    if (engine::Image* target = image.Get()) {
        target->SetColor({base.r - factor * redColorDelta, base.g - factor * greenColorDelta,
                          base.b - factor * blueColorDelta, base.a - factor * alphaColorDelta});
    }
}

}  // namespace game
