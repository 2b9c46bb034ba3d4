#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

namespace game {

// One star of the rating prompt: a button that pulses until a star is chosen and shows its filled image
// when the rating reaches it.
class RateUsStar : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RateUsStar";

    engine::Ref<engine::SceneObject> _filledStar;

    // Takes the window's pulse values; the pulse starts `startDelayDuration` × `index` seconds later.
    void Setup(float scale, float scaleDuration, float delayDuration, float startDelayDuration,
               engine::Ease ease, int index);
    // The star's button's click (null before Setup when the object has no button).
    engine::UiEvent<>* OnClick();
    // Ends the pulse and puts the star back to scale 1.
    void StopAnimation();
    void ChangeSprite(bool isFilled);
    bool IsAnimating() const { return _fillTween.IsActive(); }

    void OnDestroy() override { StopAnimation(); }

    template <class V>
    void Visit(V& v) {
        v("_filledStar", _filledStar);
    }

private:
    engine::Button* _btn = nullptr;
    engine::Sequence _fillTween;
    float _scale = 1.25f;
    float _scaleDuration = 1;
    float _delayDuration = 0.5f;
    float _startDelayDuration = 0.2f;
    engine::Ease _ease = engine::Ease::InOutSine;
};

}  // namespace game
