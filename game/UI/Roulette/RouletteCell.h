#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// One cell of a roulette strip: a reward view, lit by an arrow and a glow while the spin passes it. The
// special cell shows the super reward and never a common one.
class RouletteCell : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RouletteCell";

    bool _isSpecial = false;
    engine::Ref<ResourceView> _view;
    // The glow whose colour alpha goes to 1 while lit and fades out after.
    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::SceneObject> _arrow;
    float _glowFadeDuration = 0.2f;
    engine::Ref<engine::SceneObject> _shade;
    bool _ignoreTimeScale = true;

    bool IsSpecial() const { return _isSpecial; }
    void Awake() override;
    void OnDestroy() override;
    // Shows the reward unless this is the special cell and `setSpecial` is false; true when shown.
    bool TrySetReward(const ResourceRewardData& reward, bool setSpecial);
    void Select();
    void Deselect();
    void SetCollected();
    bool Selected() const { return _selected; }

    template <class V>
    void Visit(V& v) {
        v("_isSpecial", _isSpecial);
        v("_view", _view);
        v("_glow", _glow);
        v("_arrow", _arrow);
        v("_glowFadeDuration", _glowFadeDuration);
        v("_shade", _shade);
        v("_ignoreTimeScale", _ignoreTimeScale);
    }

private:
    void SetGlowAlpha(float alpha);

    bool _selected = false;
    engine::Tween _glowAnimation;
};

}  // namespace game
