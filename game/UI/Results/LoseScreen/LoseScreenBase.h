#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Results/WinLose/RewardsGrid.h"

namespace game {

class ILocalizationManager;
class IPauseSaves;
class ISoundPlayer;

// The base of every result screen: the wave or level reached, the rewards grid and the tap to continue,
// with a staged animation on unscaled time (the game is paused) that a tap skips into the final state.
// The final state may run twice after a skip (from the skip and from the stopped animation) and must
// come out the same. The fields up to the sounds come from the screen's object template; a template
// without the wave label, the grid or the two buttons is refused when the screen is made.
class LoseScreenBase : public engine::Component, public virtual IUiWindow<>, public IBackButtonHandler {
public:
    // The back key leaves the result on screen: the run goes on from its buttons.
    void HandleBackButton() override {}
    static constexpr float TextUpdateDuration = 1.55f;
    // (resource id, multiplier) pairs.
    using Multipliers = std::vector<std::pair<std::string, int>>;

    engine::Ref<engine::Text> _maxWaveTraveledText;
    engine::Ref<RewardsGrid> _rewardsContainer;
    engine::Ref<engine::Button> _closeAreaBtn;
    engine::Ref<engine::Button> _skipAnimAreaBtn;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Transform> _statsContent;
    engine::Ref<engine::Transform> _rewardTextRect;
    engine::Ref<engine::Transform> _tapToContinueRect;
    std::string rewardAppearSound;
    std::string levelProgressStatsSound;
    std::string viewersConversionSound;
    std::string wavesAppearSound;

    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void Start() override;
    void OnShow() override;

    void Show(bool animate);
    void Animate();
    // The skip: cancels the staged animation and shows the final state.
    void StopAnimation();

    virtual std::int32_t Wave() = 0;
    virtual std::vector<ResourceData> GetEarnedResources(const Multipliers* multipliers) = 0;
    virtual void OnButtonContinue();

    // Completes when the staged animation has ended, by itself or by a skip.
    bool AnimationRunning() const { return _animationRunning; }

    template <class V>
    void Visit(V& v) {
        v("_maxWaveTraveledText", _maxWaveTraveledText);
        v("_rewardsContainer", _rewardsContainer);
        v("_closeAreaBtn", _closeAreaBtn);
        v("_skipAnimAreaBtn", _skipAnimAreaBtn);
        v("_canvasGroup", _canvasGroup);
        v("_statsContent", _statsContent);
        v("_rewardTextRect", _rewardTextRect);
        v("_tapToContinueRect", _tapToContinueRect);
        v("rewardAppearSound", rewardAppearSound);
        v("levelProgressStatsSound", levelProgressStatsSound);
        v("viewersConversionSound", viewersConversionSound);
        v("wavesAppearSound", wavesAppearSound);
    }

protected:
    void InjectBase(IPauseSaves* savesManager, ISoundPlayer* audioPlayer, ILocalizationManager* localization);
    // The template's name for errors: the screen's object name without the copy suffix.
    std::string TemplateName() const;
    // Throws InvalidOperationException naming the template and `field` when `present` is false.
    void Require(bool present, const char* field) const;

    virtual engine::Task<void> AdditionalAnimation() = 0;
    virtual void SetFinalState();
    virtual engine::Task<void> AnimTap(engine::CancellationToken token);
    // The base's tap label tweens, to be joined by a subclass's own.
    engine::Sequence TapSequence();
    engine::Task<void> OnShowViewElements();
    void RenewTokenSource();

    ISoundPlayer* _audioPlayer = nullptr;
    ILocalizationManager* LocalizationManager = nullptr;
    engine::CancellationToken _cancellationToken;
    engine::Vector3 _tapToContinuePos{0.0f};

private:
    engine::Task<void> AnimateStats(engine::CancellationToken token);
    engine::Task<void> AnimatePanel(engine::CancellationToken token);
    void Play(const std::string& sound);

    IPauseSaves* _savesManager = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource =
        std::make_unique<engine::CancellationTokenSource>();
    engine::Tween _waveCounter;
    bool _rewardsShown = false;
    bool _animationRunning = false;
};

}  // namespace game
