/*
 * Runs a page where the player spends a resource on roulette spins, from the button press to the
 * reward display. Start binds the roulette to the track and the strip, fills the texts and hooks
 * up the buttons; later a balance change refreshes the buttons and a language change the texts. A
 * press enters Roll, which draws a result, plays it unless skipping is on, applies it through the
 * roulette and refreshes the displays. Spin counts and the skip flag live in the module and the
 * roulette, so the page rereads them instead of keeping copies.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteView.h"

#include <array>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/math/Fwd.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventRoulette.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {

// Shows what a spin gave; a destroyed view ends the showing quietly.
engine::Task<void> ShowSpinRewards(RewardWindowHelper& helper, const CollectableSetConfig* set, int count,
                                   std::vector<AppliedRewardData> applied, engine::CancellationToken token) {
    // The caller starts this task with Forget and nobody awaits it, so cancellation has to be
    // absorbed here.
    try {
        // A draw that holds a collectable set gets its own display with the piece count; a null
        // set means ordinary rewards.
        if (set)
            co_await helper.DisplayLimitedEventRouletteRewards(*set, count, std::move(applied), token);
        else
            co_await helper.DisplayRewards(std::move(applied), token, false, true);
    } catch (const engine::OperationCanceledException&) {
    }
}

// Replaces the alpha alone, so the label keeps the tint it was given.
void SetAlpha(engine::Text& text, float alpha) {
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

}  // namespace

// Falls back to the key itself when there is no localization manager or no translation, so a label
// shows its key rather than going blank.
std::string LimitedEventRouletteView::Localize(std::string_view key) {
    std::string text;
    if (_localization && _localization->TryLocalize(key, text)) return text;
    return std::string(key);
}

// The strip is bound to the roulette before its special cell can be marked as collected. The
// ball's number stays hidden until the first roll sets it.
void LimitedEventRouletteView::Start() {
    UpdateGuaranteeText();
    InitRoulette();
    UpdateCollectableCell();
    InitSpinButtons();
    if (engine::SceneObject* mark = _skipMark.Get()) mark->SetActive(_module && _module->SkipRollAnimation());
    if (engine::Button* skip = _skipButton.Get())
        _clicks.push_back(skip->OnClick().AddListener([this] { ToggleSkip(); }));
    if (engine::Text* number = _ballNumber.Get()) number->GetObject().SetActive(false);
    if (engine::SceneObject* blocker = _inputBlocker.Get()) blocker->SetActive(false);
}

// Binds again whenever the page is enabled, because a new event can have put another roulette in
// the module since the last time.
void LimitedEventRouletteView::OnEnable() {
    InitRoulette();
}

void LimitedEventRouletteView::OnDestroy() {
    // Cancelling ends a Roll waiting on its animation before it reaches payment, and also ends a
    // reward display still running.
    _lifetime.Cancel();
    // The click and resource listeners capture this, so they must not outlive the view.
    _clicks.clear();
    _resourceChanged.Dispose();
}

void LimitedEventRouletteView::OnLanguageChanged(const LocalizationChanged&) {
    UpdateGuaranteeText();
    // The have/need counters are left alone: they hold numbers, not translated words.
    for (SpinButton& button : _spinButtons) LocalizeSpinButton(button);
}

void LimitedEventRouletteView::ToggleSkip() {
    if (!_module) return;
    _module->SetSkipRollAnimation(!_module->SkipRollAnimation());
    // The mark is set from the module's stored value, so it shows the setting that the next Roll
    // will read.
    if (engine::SceneObject* mark = _skipMark.Get()) mark->SetActive(_module->SkipRollAnimation());
}

void LimitedEventRouletteView::InitRoulette() {
    if (!_module) return;
    LimitedEventRoulette* roulette = _module->Roulette();
    if (!roulette) return;
    if (FixedRewardsProgressView* track = _fixedRewards.Get()) track->Init(*roulette);
    if (RouletteCellsView* cells = _cells.Get()) cells->Init(*roulette);
}

// A roulette with an empty collection id has nothing to complete and counts as incomplete, as does
// a missing module, roulette or collectables service.
bool LimitedEventRouletteView::IsCollectionComplete() {
    if (!_module || !_collectables) return false;
    LimitedEventRoulette* roulette = _module->Roulette();
    return roulette && !roulette->CollectionId().empty() &&
           _collectables->IsCollectionComplete(roulette->CollectionId());
}

// Works one way: it marks the special cell as collected but has no branch that takes the mark off.
void LimitedEventRouletteView::UpdateCollectableCell() {
    if (!IsCollectionComplete()) return;
    if (RouletteCellsView* cells = _cells.Get()) cells->SetSpecialCellCollected();
}

void LimitedEventRouletteView::UpdateGuaranteeText() {
    engine::Text* text = _guaranteeText.Get();
    if (!text || !_module) return;
    // Completion is tested first because it replaces the countdown: once the collection is full,
    // the number of spins left is no longer shown.
    if (IsCollectionComplete()) {
        text->SetText(Localize(_collectedLocalizationKey));
        return;
    }
    LimitedEventRoulette* roulette = _module->Roulette();
    if (!roulette) return;
    // The translation is a pattern with one argument: with 7 spins left, 7 is the value filled in.
    const std::array<FormatArg, 1> values{FormatArg(roulette->TillGuarantee())};
    text->SetText(LocalizationExtensions::FormatLocalized(_guaranteeLocalizationKey,
                                                          Localize(_guaranteeLocalizationKey), values));
}

// Meant to run once per view, from Start. A second call would add another listener to each button,
// and one press would then roll twice.
void LimitedEventRouletteView::InitSpinButtons() {
    const GameResourceBase* resource = _module ? _module->RouletteResource() : nullptr;
    for (std::size_t i = 0; i < _spinButtons.size(); ++i) {
        SpinButton& button = _spinButtons[i];
        if (engine::Image* icon = button.CounterIcon.Get(); icon && resource)
            icon->SetSprite(resource->Icon());
        LocalizeSpinButton(button);
        UpdateSpinButtonState(resource, button);
        if (engine::Button* pressable = button.Button.Get()) {
            // The count is copied into the listener, so a press does not depend on the loop's
            // reference to the button.
            const std::int32_t count = button.RollCount;
            _clicks.push_back(pressable->OnClick().AddListener([this, count] { Roll(count).Forget(); }));
        }
    }
    if (_resolver) {
        // One subscription serves the whole row of buttons; UpdateSpinButtonState discards changes
        // to other resources.
        if (auto* changes = _resolver->TryResolve<engine::ISubscriber<GameResourceCountChanged>>())
            _resourceChanged = changes->Subscribe([this](const GameResourceCountChanged& changed) {
                for (SpinButton& button : _spinButtons) UpdateSpinButtonState(changed.Resource, button);
            });
    }
}

void LimitedEventRouletteView::LocalizeSpinButton(SpinButton& spinButton) {
    if (engine::Text* text = spinButton.SpinText.Get())
        text->SetText(Localize(_spinButtonLocalizationKey) + std::to_string(spinButton.RollCount));
}

// Acts only when changedRes is the very object the module gives as the roulette's resource,
// compared by address. InitSpinButtons passes that resource itself to force the first refresh.
void LimitedEventRouletteView::UpdateSpinButtonState(const GameResourceBase* changedRes,
                                                     SpinButton& spinButton) {
    const GameResourceBase* resource = _module ? _module->RouletteResource() : nullptr;
    if (!resource || changedRes != resource || !_wallet) return;
    const std::int64_t have = _wallet->Count(*resource);
    // With 3 in the wallet and a roll count of 10 the counter reads 3/10, the 3 in the not-enough
    // colour, and the button and its dot are off. With exactly 10 it reads 10/10 and both are on.
    const bool notEnough = have < spinButton.RollCount;
    if (engine::Text* counter = spinButton.CounterText.Get())
        counter->SetText(FormatExtensions::Colorize(have, notEnough ? _notEnoughColor : _enoughColor) + "/" +
                         std::to_string(spinButton.RollCount));
    if (engine::Button* button = spinButton.Button.Get()) button->SetInteractable(!notEnough);
    if (engine::SceneObject* poi = spinButton.Poi.Get()) poi->SetActive(!notEnough);
}

// Order matters here: check the balance, draw, animate, apply, then log and refresh. Every exit
// before ApplyRollResult leaves without applying the draw.
engine::Task<void> LimitedEventRouletteView::Roll(std::int32_t count) {
    if (!_module || !_wallet) co_return;
    LimitedEventRoulette* roulette = _module->Roulette();
    const GameResourceBase* resource = roulette ? roulette->RollResource() : nullptr;
    if (!roulette || !resource) co_return;
    // The balance is read again at the press, since the button's state only reflects the last
    // refresh.
    if (_wallet->Count(*resource) < count) {
        if (_windows)
            _windows->Show<PopUpWithParams>(PopUpWithParamsShowData(_notEnoughToRollKey, std::string()),
                                            true);
        co_return;
    }
    const RouletteRollResult result = roulette->GetRollResult(count);
    if (engine::Text* number = _ballNumber.Get()) {
        // Reward indexes start at 0 and ball numbers at 1, so index 0 shows 1.
        number->SetText(std::to_string(result.FirstRewardIndex + 1));
        number->GetObject().SetActive(true);
    }
    if (!_module->SkipRollAnimation()) {
        try {
            co_await AnimateRoll(result.FirstRewardIndex);
        } catch (const engine::OperationCanceledException&) {
            // The view is gone: the spin was only drawn, so nothing is paid and the guarantee stands.
            co_return;
        }
        // A new event replaced the roulette meanwhile: the drawn spin belongs to none.
        if (_module->Roulette() != roulette) co_return;
    }
    // The set and the piece count are taken from the draw itself, as the applied list is moved
    // into the display.
    const CollectableSetConfig* set = RouletteRollResultExtension::GetCollectableSet(result);
    const std::int32_t pieces = RouletteRollResultExtension::GetCollectablesCount(result);
    bool paid = false;
    std::vector<AppliedRewardData> applied = roulette->ApplyRollResult(result, &paid);
    // An unpaid result ends the spin before it is logged or shown.
    if (!paid) co_return;
    // Logged after applying, so the totals are read from the roulette once this spin has gone
    // through it.
    _module->LogRouletteSpinned(roulette->Id(), count, roulette->TotalRolls(), roulette->TillGuarantee(), -1);
    UpdateGuaranteeText();
    if (FixedRewardsProgressView* track = _fixedRewards.Get()) track->UpdateCurrentFixedReward();
    UpdateCollectableCell();
    // Not awaited: Roll finishes while the rewards are still on screen, and the view's token
    // limits the display.
    if (_rewardWindowHelper)
        ShowSpinRewards(*_rewardWindowHelper, set, pieces, std::move(applied), _lifetime.Token()).Forget();
}

// Blocks input for the whole animation, so a second press can't start an overlapping spin.
// Cancellation leaves through the exception to Roll.
engine::Task<void> LimitedEventRouletteView::AnimateRoll(std::int32_t rewardIndex) {
    if (engine::SceneObject* blocker = _inputBlocker.Get()) blocker->SetActive(true);
    engine::Text* number = _ballNumber.Get();
    // Roll has already activated the number, so it is made transparent here and faded in when the
    // strip calls back.
    if (number) SetAlpha(*number, 0.0f);
    // The shake is started but not awaited; it plays alongside the strip, whose end alone decides
    // when this method goes on.
    if (engine::SceneObject* ball = _ball.Get())
        engine::TweenShakePosition(ball->GetTransform(), _shakeDuration,
                                   engine::Vector3(_shakeStrength, _shakeStrength, 0.0f), _shakeVibrato,
                                   90.0f, false, true);
    if (RouletteCellsView* cells = _cells.Get()) {
        // The callback holds a Ref and a copied duration instead of a raw pointer and this, and
        // looks the label up again when it runs.
        engine::Ref<engine::Text> numberRef(number);
        const float fade = _numberFadeDuration;
        co_await cells->AnimateRoll(rewardIndex, _lifetime.Token(), [numberRef, fade] {
            if (engine::Text* shown = numberRef.Get()) engine::TweenFade(*shown, 1.0f, fade);
        });
    } else if (number) {
        // Without a strip no callback will come, so the number is made opaque at once.
        SetAlpha(*number, 1.0f);
    }
    if (engine::SceneObject* blocker = _inputBlocker.Get()) blocker->SetActive(false);
}

}  // namespace game
