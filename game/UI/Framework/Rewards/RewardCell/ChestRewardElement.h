#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

// A chest reward (the super box or the mega box): its count, with a badge when it is not 1; described
// by the chest's kind.
class ChestRewardElement : public RewardElementView, public engine::Injectable<ChestRewardElement> {
public:
    static constexpr std::string_view TypeName = "ChestRewardElement";

    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _shadeCountText;

    void Inject(ILocalizationManager* localizationManager) { LocalizationManager = localizationManager; }
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) override;
    std::string GetDescription(const RewardWrapper& reward) override;

    template <class V>
    void Visit(V& v) {
        RewardElementView::Visit(v);
        v("_badge", _badge);
        v("_countText", _countText);
        v("_shadeCountText", _shadeCountText);
    }
};

}  // namespace game
