#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

// A resource reward: a bare amount of the resource in an item cell; described by its title.
class ResourceRewardElement : public RewardElementView, public engine::Injectable<ResourceRewardElement> {
public:
    static constexpr std::string_view TypeName = "ResourceRewardElement";

    engine::Ref<ResourceView> _resourceView;

    void Inject(ILocalizationManager* localizationManager) { LocalizationManager = localizationManager; }
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) override;
    std::string GetDescription(const RewardWrapper& reward) override;

    template <class V>
    void Visit(V& v) {
        RewardElementView::Visit(v);
        v("_resourceView", _resourceView);
    }
};

}  // namespace game
