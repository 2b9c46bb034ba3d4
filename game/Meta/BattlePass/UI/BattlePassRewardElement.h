#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One look of a pass level's reward (a resource, a chest, a part...): its ready-to-take badge, its lock
// while the line is not bought and its shade once claimed; a reward ready to take is drawn larger.
class BattlePassRewardElement : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BattlePassRewardElement";

    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _shade;
    std::optional<float> _scaleFactor;
    bool _readyToGet = false;

    virtual void Setup(const RewardWrapper& reward, bool isLevelUnlocked, bool isBattlePassPurchased,
                       bool isClaimed);
    virtual void ShowInfo() {}
    void AnimateReadyToGet();
    void OnEnable() override { AnimateReadyToGet(); }
    bool ReadyToGet() const { return _readyToGet; }

    template <class V>
    void Visit(V& v) {
        v("_poi", _poi);
        v("_lock", _lock);
        v("_shade", _shade);
        v("_scaleFactor", _scaleFactor);
    }
};

}  // namespace game
