#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One fixed reward on a roulette's track: its look (a resource with its count, a chest, a pet token), the
// total spins that unlock it, its lock, red dot, check mark and progress fill. Every object is optional.
class FixedRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "FixedRewardView";

    engine::Ref<engine::SceneObject> _resourceLook;
    engine::Ref<engine::Image> _resourceBackground;
    engine::Ref<engine::Image> _resourceIcon;
    engine::Ref<engine::Text> _resourceCount;
    engine::Ref<engine::SceneObject> _chestLook;
    engine::Ref<engine::Image> _chestIcon;
    engine::Ref<engine::SceneObject> _chestRays;
    engine::Ref<engine::SceneObject> _petLook;
    engine::Ref<engine::Image> _petTokenIcon;
    engine::Ref<engine::Text> _petCount;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _redDot;
    engine::Ref<engine::SceneObject> _checkMark;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::SceneObject> _progressMark;
    engine::Ref<engine::Text> _pointsText;
    engine::Ref<engine::Button> _button;

    // Chooses the look by the reward and writes the spins it needs. InvalidOperationException for a
    // reward that is not a resource.
    void Init(const RewardWrapper& reward, std::int32_t points, bool isUnlocked, bool isCollected);
    void SetState(bool isUnlocked, bool isCollected);
    void SetProgress(float value);
    engine::Button* Button() const { return _button.Get(); }
    float Progress() const;

    template <class V>
    void Visit(V& v) {
        v("_resourceLook", _resourceLook);
        v("_resourceBackground", _resourceBackground);
        v("_resourceIcon", _resourceIcon);
        v("_resourceCount", _resourceCount);
        v("_chestLook", _chestLook);
        v("_chestIcon", _chestIcon);
        v("_chestRays", _chestRays);
        v("_petLook", _petLook);
        v("_petTokenIcon", _petTokenIcon);
        v("_petCount", _petCount);
        v("_lock", _lock);
        v("_redDot", _redDot);
        v("_checkMark", _checkMark);
        v("_progressFill", _progressFill);
        v("_progressMark", _progressMark);
        v("_pointsText", _pointsText);
        v("_button", _button);
    }
};

}  // namespace game
