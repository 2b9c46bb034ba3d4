#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Rewards/BundleRewardView.h"

namespace game {

// One reward tile of the open mail: the shared reward cell and a fade over it once claimed.
class MailRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MailRewardView";

    engine::Ref<BundleRewardView> rewardView;
    engine::Ref<engine::SceneObject> claimedFade;

    void Setup(const ResourceData& data, bool isClaimed, bool interactable);
    void UpdateFade(bool isClaimed);

    template <class V>
    void Visit(V& v) {
        v("rewardView", rewardView);
        v("claimedFade", claimedFade);
    }
};

}  // namespace game
