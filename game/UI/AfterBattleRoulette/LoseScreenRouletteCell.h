#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/UI/Roulette/RouletteCell.h"

namespace game {

// A cell of the lose screen's strip: a resource reward, or the run's coins doubled ("x2").
class LoseScreenRouletteCell : public RouletteCell {
public:
    static constexpr std::string_view TypeName = "LoseScreenRouletteCell";
    static constexpr float ShadeFadeTime = 0.25f;

    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> _vfxWhenSelected;
    engine::Ref<engine::SceneObject> _collected;

    // A coins reward of count 2 stands for the run's coins doubled (double gold).
    static bool DoubleGold(const RewardWrapper& reward);

    // Shows the reward and clears the cell; false when the reward is of a kind a cell cannot show.
    bool SetReward(const RewardWrapper& reward);
    void Clear();
    // Fades the shade in.
    void EnableShade();
    void EnableVFX();
    void EnableCollected();
    float ShadeAlpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 0.0f; }

    template <class V>
    void Visit(V& v) {
        RouletteCell::Visit(v);
        v("_countText", _countText);
        v("_icon", _icon);
        v("_canvasGroup", _canvasGroup);
        v("_vfxWhenSelected", _vfxWhenSelected);
        v("_collected", _collected);
    }
};

}  // namespace game
