#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Bubbles/AnimatedBubbleBase.h"

namespace game {

// The live-event bubble: each activation shows its bubble twice, once with the toy hammer and once
// with the magic ball, in an order drawn from the engine's random source.
class LimitedEventAnimatedBubble : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LimitedEventAnimatedBubble";
    static constexpr int MaxShowCount = 2;

    engine::Ref<AnimatedBubbleBase> _bubble;
    engine::Ref<engine::SceneObject> _toyHammerIcon;
    engine::Ref<engine::SceneObject> _magicBallIcon;

    void Start() override;
    void OnEnable() override;

    int ShowCount() const { return _showCount; }
    bool UsesHammer() const { return _useHammer; }

    template <class V>
    void Visit(V& v) {
        v("_bubble", _bubble);
        v("_toyHammerIcon", _toyHammerIcon);
        v("_magicBallIcon", _magicBallIcon);
    }

private:
    void Show();
    void Next();

    bool _useHammer = false;
    int _showCount = 0;
};

}  // namespace game
