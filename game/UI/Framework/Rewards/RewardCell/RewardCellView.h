#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

// A configured reward before it is claimed: one element view per kind of reward, of which exactly the
// one for the reward shows. Elements may be missing but the one a reward needs.
class RewardCellView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RewardCellView";

    engine::Ref<RewardElementView> _resourceReward;
    engine::Ref<RewardElementView> _partReward;
    engine::Ref<RewardElementView> _superBoxReward;
    engine::Ref<RewardElementView> _megaBoxReward;
    engine::Ref<RewardElementView> _cosmeticsReward;
    engine::Ref<RewardElementView> _petSkinReward;
    engine::Ref<RewardElementView> _petReward;

    // Throws NotImplementedException for a common chest and InvalidOperationException, naming the cell,
    // when the element the reward needs is missing.
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade);
    void UpdateState(bool enablePoi, bool enableLock, bool enableShade);
    void ShowInfo();

    RewardElementView* ActiveElement() const { return _activeElement.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_resourceReward", _resourceReward);
        v("_partReward", _partReward);
        v("_superBoxReward", _superBoxReward);
        v("_megaBoxReward", _megaBoxReward);
        v("_cosmeticsReward", _cosmeticsReward);
        v("_petSkinReward", _petSkinReward);
        v("_petReward", _petReward);
    }

private:
    const engine::Ref<RewardElementView>& Choose(const RewardWrapper& reward) const;

    engine::Ref<RewardElementView> _activeElement;
};

}  // namespace game
