/*
 * Declares the roulette page and the data of its spin buttons. Visit exposes the layout
 * references, text keys and animation settings, Inject supplies the services, and the engine's
 * lifecycle methods then put the two together. The private part holds what exists only at run
 * time: borrowed service pointers, subscriptions and the cancellation source that ties running
 * tasks to the view's life.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Meta/Roulette/UI/FixedRewardsProgressView.h"
#include "game/UI/Roulette/RouletteCellsView.h"

namespace engine {
class Container;
}

namespace game {

// Declarations are enough here because the header uses these types only through pointers and
// references; the source file includes the full ones.
class CollectablesModule;
class GameResourceBase;
class GameResourcesModule;
class LimitedEventModule;
class RewardWindowHelper;
class UiWindowsManager;

// One spin button: its roll count, the roll resource's icon with "have/need", its label and red dot.
struct SpinButton {
    // Serves as the number of rolls, the amount of resource the wallet must hold and the number on
    // the label: 10 means ten rolls, a need of 10 and a label ending in 10.
    std::int32_t RollCount = 1;
    engine::Ref<engine::Image> CounterIcon;
    engine::Ref<engine::Text> CounterText;
    engine::Ref<engine::Text> SpinText;
    engine::Ref<engine::Button> Button;
    // Shown exactly when the wallet covers RollCount, the same condition that makes the button
    // pressable.
    engine::Ref<engine::SceneObject> Poi;

    template <class V>
    void Visit(V& v) {
        v("RollCount", RollCount);
        v("CounterIcon", CounterIcon);
        v("CounterText", CounterText);
        v("SpinText", SpinText);
        v("Button", Button);
        v("Poi", Poi);
    }
};

// The event roulette's page: the strip with the super reward's cell, the fixed-reward track, the spins
// left until the super reward is guaranteed, a switch that skips the animation and one button per roll
// count. A spin draws first, animates the strip to the first drawn cell and only then pays and grants,
// so a spin cut short (the window destroyed) costs nothing and leaves the guarantee as it was.
class LimitedEventRouletteView : public engine::Component,
                                 public ILocalizedObject,
                                 public engine::Injectable<LimitedEventRouletteView> {
public:
    static constexpr std::string_view TypeName = "LimitedEventRouletteView";

    engine::Ref<FixedRewardsProgressView> _fixedRewards;
    // May be unset; a roll then has no strip to wait for and shows its number straight away.
    engine::Ref<RouletteCellsView> _cells;
    engine::Ref<engine::Text> _guaranteeText;
    // Names a pattern that receives the spins left as its single argument.
    std::string _guaranteeLocalizationKey = "LimitedEventRoulette_Guarantee";
    // Replaces the guarantee text once the roulette's collection is complete; it takes no
    // argument.
    std::string _collectedLocalizationKey = "LimitedEventRoulette_Collected";
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::SceneObject> _skipMark;
    std::vector<SpinButton> _spinButtons;
    // The roll count is appended directly to this text, so a space between them has to come from
    // the translation.
    std::string _spinButtonLocalizationKey = "LimitedEventRoulette_Spin";
    // The two colours apply to the owned amount only; the slash and the needed amount keep the
    // label's own colour.
    engine::Color _enoughColor{1, 1, 1, 1};
    engine::Color _notEnoughColor{1, 0.3f, 0.3f, 1};
    std::string _notEnoughToRollKey = "LimitedEventRoulette_NotEnough";
    // Active only while a roll animates; Start switches it off whatever the layout says.
    engine::Ref<engine::SceneObject> _inputBlocker;
    engine::Ref<engine::SceneObject> _ball;
    engine::Ref<engine::Text> _ballNumber;
    // The shake runs on its own clock: changing its duration does not change how long a roll
    // waits.
    float _shakeDuration = 0.5f;
    float _shakeStrength = 12.0f;
    std::int32_t _shakeVibrato = 10;
    float _numberFadeDuration = 0.3f;

    // The view borrows what it gets here and frees none of it. Everything but the resolver may be
    // null, and the part of the page that needs a missing service then does nothing or falls back.
    // It has to run before Start, which reads these pointers while setting up.
    void Inject(engine::Container& resolver, LimitedEventModule* module = nullptr,
                GameResourcesModule* wallet = nullptr, ILocalizationManager* localization = nullptr,
                UiWindowsManager* windows = nullptr, CollectablesModule* collectables = nullptr,
                RewardWindowHelper* rewardWindowHelper = nullptr) {
        _resolver = &resolver;
        _module = module;
        _wallet = wallet;
        _localization = localization;
        _windows = windows;
        _collectables = collectables;
        _rewardWindowHelper = rewardWindowHelper;
    }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;

    void InitRoulette();
    void UpdateCollectableCell();
    void UpdateGuaranteeText();
    void InitSpinButtons();
    void LocalizeSpinButton(SpinButton& spinButton);
    // Pass the resource whose count changed; a null or unrelated one leaves the button as it is.
    void UpdateSpinButtonState(const GameResourceBase* changedRes, SpinButton& spinButton);
    // A coroutine that goes on after the click handler returns, so it can still be waiting when
    // the view is destroyed.
    engine::Task<void> Roll(std::int32_t count);
    engine::Task<void> AnimateRoll(std::int32_t rewardIndex);
    void ToggleSkip();

    // Hands over each field by non-const reference with its name, so one method serves visitors
    // that read and visitors that write. Services and subscriptions are left out, as they are set
    // up at run time.
    template <class V>
    void Visit(V& v) {
        v("_fixedRewards", _fixedRewards);
        v("_cells", _cells);
        v("_guaranteeText", _guaranteeText);
        v("_guaranteeLocalizationKey", _guaranteeLocalizationKey);
        v("_collectedLocalizationKey", _collectedLocalizationKey);
        v("_skipButton", _skipButton);
        v("_skipMark", _skipMark);
        v("_spinButtons", _spinButtons);
        v("_spinButtonLocalizationKey", _spinButtonLocalizationKey);
        v("_enoughColor", _enoughColor);
        v("_notEnoughColor", _notEnoughColor);
        v("_notEnoughToRollKey", _notEnoughToRollKey);
        v("_inputBlocker", _inputBlocker);
        v("_ball", _ball);
        v("_ballNumber", _ballNumber);
        v("_shakeDuration", _shakeDuration);
        v("_shakeStrength", _shakeStrength);
        v("_shakeVibrato", _shakeVibrato);
        v("_numberFadeDuration", _numberFadeDuration);
    }

private:
    bool IsCollectionComplete();
    std::string Localize(std::string_view key);

    engine::Container* _resolver = nullptr;
    LimitedEventModule* _module = nullptr;
    GameResourcesModule* _wallet = nullptr;
    ILocalizationManager* _localization = nullptr;
    UiWindowsManager* _windows = nullptr;
    CollectablesModule* _collectables = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    // Holds the skip button's listener and one per spin button; clearing it unhooks them together.
    std::vector<engine::ListenerSubscription> _clicks;
    engine::Subscription _resourceChanged;
    // Cancelled once, in OnDestroy; its token goes to the strip's animation and to the reward
    // display.
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
