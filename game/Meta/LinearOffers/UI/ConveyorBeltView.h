#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// One moving strip of the belt: while enabled it slides up by two tiles in 0.75 s and snaps back, again
// and again, so the tiles seem to run on for ever.
class ConveyorBeltView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ConveyorBeltView";
    static constexpr float LoopTime = 0.75f;

    engine::Ref<engine::RectTransform> _belt;
    engine::Ref<engine::RectTransform> _beltSegment;

    void Awake() override;
    void OnDestroy() override;
    void EnableAnimation();
    void DisableAnimation();

    bool Running() const { return _animation.IsValid() && _animation.IsPlaying(); }
    float Offset() const { return _offset; }

    template <class V>
    void Visit(V& v) {
        v("_belt", _belt);
        v("_beltSegment", _beltSegment);
    }

private:
    float _originalPosition = 0;
    float _offset = 0;
    engine::Tween _animation;
};

}  // namespace game
