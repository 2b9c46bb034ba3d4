#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// One cell of a roulette strip: a reward view, lit by an arrow while the spin passes it.
class RouletteCell : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RouletteCell";

    bool _isSpecial = false;
    engine::Ref<ResourceView> _view;
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<engine::SceneObject> _shade;
    bool _ignoreTimeScale = true;

    bool IsSpecial() const { return _isSpecial; }
    void Awake() override;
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
        v("_arrow", _arrow);
        v("_shade", _shade);
        v("_ignoreTimeScale", _ignoreTimeScale);
    }

private:
    bool _selected = false;
};

}  // namespace game
