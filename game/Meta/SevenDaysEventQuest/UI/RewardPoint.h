#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/Rewards/BundleRewardView.h"

namespace game {

// A reward marker on a progress bar: the reward's cell in one of three looks (not reached, collectable
// with a shaking animation, collected), placed along the bar at its share of the total.
class RewardPoint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _default;
    engine::Ref<engine::SceneObject> _canCollect;
    engine::Ref<engine::SceneObject> _collected;
    engine::Ref<BundleRewardView> _view;
    engine::Ref<engine::Button> _collectButton;
    // Extra offset of a marker at the end of the bar, so that it stands beside the bar's end.
    float _lastPointDelta = 0.15f;
    bool _useAnim = true;
    float _chestShakeDuration = 0.5f;
    float _chestJumpDuration = 0.5f;
    float _chestShakeStrength = 5;
    int _shakeVibration = 10;
    float _shakeRandomness = 90;
    float _shakeJumpPower = 1;
    float _shakeInterval = 0.5f;
    int _numJumps = 1;

    virtual bool CanCollect() const = 0;
    virtual bool IsCollected() const = 0;
    virtual void TryCollectRewards() = 0;

    // Shows the reward, refreshes the look and places the marker at currentProgress / totalProgress.
    void SetUp(const ResourceData& resourceData, float currentProgress, float totalProgress);
    // The same without placing.
    void SetUp(const ResourceData& resourceData);
    // The look of the current state; a collectable marker shakes.
    void SetVisible();
    // The marker's horizontal anchor along the bar (0 to 1, past 1 for the last marker).
    float AnchorX() const { return _anchorX; }

    void OnDisable() override { _anim.Kill(); }

    template <class V>
    void Visit(V& v) {
        v("_default", _default);
        v("_canCollect", _canCollect);
        v("_collected", _collected);
        v("_view", _view);
        v("_collectButton", _collectButton);
        v("_lastPointDelta", _lastPointDelta);
        v("_useAnim", _useAnim);
        v("_chestShakeDuration", _chestShakeDuration);
        v("_chestJumpDuration", _chestJumpDuration);
        v("_chestShakeStrength", _chestShakeStrength);
        v("_shakeVibration", _shakeVibration);
        v("_shakeRandomness", _shakeRandomness);
        v("_shakeJumpPower", _shakeJumpPower);
        v("_shakeInterval", _shakeInterval);
        v("_numJumps", _numJumps);
    }

protected:
    void ShakeCollectState();

private:
    void ResetCollectLook();

    engine::Tween _anim;
    float _anchorX = 0.0f;
};

}  // namespace game
