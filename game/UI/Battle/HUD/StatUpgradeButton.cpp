/*
 * Drives one stat's upgrade button through three separate refreshes: which layer shows, the price
 * and value texts, and whether the price can be paid. Injection comes first, then an asynchronous
 * start-up that subscribes to battle events, waits for the player to be initialized and only then
 * attaches the press. A press goes to the progression, after which the texts are read back from
 * it, the animation plays and a message is published for a purchase that succeeded. The cached
 * price links the refreshes: it is rewritten with the state, and experience changes only compare
 * against it. Handlers and tween callbacks capture the button itself, so destruction has to end
 * them.
 */
#include "game/UI/Battle/HUD/StatUpgradeButton.h"

#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Prices/IPriceData.h"
#include "game/Data/Prices/IPriceElement.h"
#include "game/UI/Battle/HUD/IStatUpgradeProgression.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    // An unset reference is skipped, so a template may leave out layers it does not use.
    if (engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (engine::Text* live = text.Get()) live->SetText(value);
}

}  // namespace

// Only addresses are kept, so the injected services have to outlive the button. The progression is
// the one argument that may be null, and each use of it checks for that.
void StatUpgradeButton::Inject(IStatUpgradeProgression* progression, IPlayer& player,
                               IdleExperienceController& experience,
                               engine::IPublisher<StatUpgradedEvent>& statUpgradedPublisher,
                               engine::ISubscriber<StatUpgradedEvent>& statUpgradedSubscriber,
                               engine::ISubscriber<WaveFinishedEvent>& waveFinished,
                               engine::ISubscriber<ExperienceCountChanged>& experienceChanged,
                               ILocalizationManager& localizationManager,
                               ParamAvailabilityResolver& availability) {
    _progression = progression;
    _player = &player;
    _experience = &experience;
    _statUpgradedPublisher = &statUpgradedPublisher;
    _statUpgradedSubscriber = &statUpgradedSubscriber;
    _waveFinished = &waveFinished;
    _experienceChanged = &experienceChanged;
    _localizationManager = &localizationManager;
    _availability = &availability;
}

void StatUpgradeButton::Start() {
    // The task is tied to the button's destruction, which ends the wait for the player.
    StartUp(DestroyCancellationToken()).Forget();
}

// The result is left in _isInitialized: false when the stat is not offered, true at the end, and
// still empty while waiting or when the wait was cancelled.
engine::Task<void> StatUpgradeButton::StartUp(engine::CancellationToken token) {
    const ParamModificatorBoosterData* booster = Booster();
    if (!booster || !_availability || !_availability->AllowParam(booster->parameterType)) {
        _isInitialized = false;
        GetObject().SetActive(false);
        co_return;
    }
    // Two percent of the animation time, 0.004 s for the default 0.2 s. It is fixed here, so a
    // later change of _animationTime does not reach it.
    _actionDelayAfterButtonPressed = _animationTime * 0.02f;
    _subscriptions.push_back(
        _waveFinished->Subscribe([this](const WaveFinishedEvent&) { UpdateUIVisibility(); }));
    _subscriptions.push_back(
        _experienceChanged->Subscribe([this](const ExperienceCountChanged&) { RefreshAffordability(); }));
    // Effects can change the shown value. A player that is not a Unit has no such channel and goes
    // without this refresh.
    if (Unit* unit = dynamic_cast<Unit*>(_player))
        _subscriptions.push_back(
            unit->EffectAddedSub().Subscribe([this](const EffectAddedEvent&) { UpdateState(); }));
    _subscriptions.push_back(
        _statUpgradedSubscriber->Subscribe([this](const StatUpgradedEvent& m) { OnStatUpgraded(m); }));
    _languageSubscription.emplace(_localizationManager->SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&StatUpgradeButton::OnLanguageChanged>(*this)));
    UpdateLevelText();
    while (!_player->IsInitialized()) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // A cancelled wait means the button is being destroyed, so nothing after the loop may
        // touch it.
        if (!waited) co_return;
    }
    // This has to precede the check below, because it is what sets IsPartEquipped.
    UpdateUIVisibility();
    if (IsPartEquipped) {
        UpdateState();
        // The listener is added once, and only for a part equipped at this moment; later
        // visibility refreshes do not add it.
        if (engine::Button* button = _upgradeButton.Get())
            button->OnClick().AddListener([this] { Upgrade(); }).AddTo(DestroyCancellationToken());
    }
    _isInitialized = true;
}

// Clearing both caches forces the texts to be made again. During start-up that is enough, since
// the visibility refresh after the wait finds the caches empty and writes the names in the new
// language.
void StatUpgradeButton::OnLanguageChanged(const LocalizationChanged&) {
    _namedFor = nullptr;
    _extraLockNamed = nullptr;
    if (_isInitialized.value_or(false)) UpdateUIVisibility();
}

void StatUpgradeButton::UpdateUIVisibility() {
    const ParamModificatorBoosterData* booster = Booster();
    if (!booster || !_availability || !_localizationManager) return;
    // The stat's name, the lock texts made of it and the wave lock's text change only with the
    // language: every wave's end refreshes the rest.
    if (_namedFor != booster) {
        // A fixed key replaces the name derived from the parameter type, and the chosen name also
        // fills the lock text below.
        const std::string name = FixedLocalizationKey ? _localizationManager->Localize(*FixedLocalizationKey)
                                                      : LocalizationExtensions::Localize(
                                                            booster->parameterType, *_localizationManager);
        SetText(_statParameter, name);
        if (engine::Text* format = _statUpgradeLockFormat.Get())
            format->SetText(LocalizationExtensions::FormatLocalized(
                StatUpgradeLockKey, _localizationManager->Localize(StatUpgradeLockKey), {{FormatArg(name)}}));
        SetText(_waveLockText,
                _availability->GetLockDesc(booster, *_localizationManager).value_or(std::string()));
        // The extra lock's name is written with the others, under its hidden layer, rather than in the
        // battle the first time the layer shows.
        const Lock* extra = nullptr;
        // Only the lock handed back through the last argument matters here; the returned answer is
        // asked for again below, with the wave lock's.
        _availability->IsLocked(booster, true, extra);
        if (extra) {
            SetText(_extraLockText, _localizationManager->Localize(extra->name()));
            _extraLockNamed = extra;
        }
        _namedFor = booster;
    }
    // Exactly one of the four layers ends up shown. The wave lock hides the others, then a missing
    // part, then the extra lock. For example, an unequipped part with an extra lock but no wave
    // lock shows _disabled, not _extraLockDisabled.
    const Lock* waveLock = nullptr;
    const Lock* extraLock = nullptr;
    IsLockedByWave = _availability->IsLocked(booster, false, waveLock);
    IsLockedByExtra = _availability->IsLocked(booster, true, extraLock);
    IsPartEquipped = _availability->IsParamAvailableForUpgrade(booster->parameterType);
    SetShown(_enabled, IsPartEquipped && !IsLockedByWave && !IsLockedByExtra);
    SetShown(_disabled, !IsPartEquipped && !IsLockedByWave);
    SetShown(_lockDisabled, IsLockedByWave);
    const bool extraShown = IsPartEquipped && !IsLockedByWave && IsLockedByExtra;
    SetShown(_extraLockDisabled, extraShown);
    // A lock's name changes only with the language: it is looked up when another lock shows.
    if (extraShown && extraLock && extraLock != _extraLockNamed) {
        SetText(_extraLockText, _localizationManager->Localize(extraLock->name()));
        _extraLockNamed = extraLock;
    }
}

// Reads value and price again from the progression. No price, an empty price list or a null first
// element all count as the maximum level: the cost reads MAX, the icon is hidden and the button
// cannot be pressed. A first element with a count of 25 shows "25", and further elements are
// ignored.
void StatUpgradeButton::UpdateState() {
    const ParamModificatorBoosterData* booster = Booster();
    if (!booster) return;
    const std::string value = GetCurrentValue();
    const IPriceData* price = _progression ? _progression->GetNextPrice(booster) : nullptr;
    // Cleared first, so that a stat which has just reached its last level does not keep the
    // previous price.
    _upgradePrice.reset();
    if (price) {
        const std::vector<const IPriceElement*> elements = price->Price();
        if (!elements.empty() && elements.front()) {
            _upgradePrice = elements.front()->Count();
        }
    }
    // Works from _upgradePrice, so it has to follow the assignment above.
    ApplyAffordability();
    SetShown(_likeIcon, _upgradePrice.has_value());
    SetText(_cost, _upgradePrice ? StringFormat::Format("{0}", {FormatArg(*_upgradePrice)}) : MaxText);
    SetText(_statValue, value);
    IsMaxedOut = !_upgradePrice;
    // Raised last, when the texts and IsMaxedOut already describe the new state to the listeners.
    if (IsMaxedOut) OnMaxedOut.Invoke();
}

// Runs on each experience change, so it avoids asking the progression again. At the maximum level
// UpdateState has already blocked the button, and more experience cannot unblock it.
void StatUpgradeButton::RefreshAffordability() {
    if (_upgradePrice) ApplyAffordability();
}

// The button's interactable state and the blocker are set together, so they cannot disagree. A
// missing price or experience controller counts as not affordable.
void StatUpgradeButton::ApplyAffordability() {
    const bool affordable =
        _upgradePrice && _experience && _experience->Has(static_cast<float>(*_upgradePrice));
    if (engine::Button* button = _upgradeButton.Get()) button->SetInteractable(affordable);
    SetShown(_blocker, !affordable);
}

std::string StatUpgradeButton::GetCurrentValue() const {
    const ParamModificatorBoosterData* booster = Booster();
    return booster && _progression ? _progression->GetCurrentValue(booster) : std::string();
}

void StatUpgradeButton::UpdateLevelText() {
    const ParamModificatorBoosterData* booster = Booster();
    const std::int32_t level = booster && _progression ? _progression->GetLevel(booster) : 0;
    // Levels count from zero in the progression and from one on screen: level 0 is shown as "1".
    SetText(_levelStat, StringFormat::Format("{0}", {FormatArg(level + 1)}));
}

// The texts are refreshed and the animation plays even when the purchase is refused; only the log
// line and the message depend on success. UpdateState has to run before publishing, because the
// message carries IsMaxedOut as it stands after the purchase.
void StatUpgradeButton::Upgrade() {
    const ParamModificatorBoosterData* booster = Booster();
    if (!booster || !_progression) return;
    const bool upgraded = _progression->TryUpgrade(booster);
    UpdateState();
    Animate();
    UpdateLevelText();
    if (!upgraded) return;
    engine::Log::Info("Stat upgraded: " + GetObject().Name() + " to level " +
                      std::to_string(_progression->GetLevel(booster) + 1));
    // Quests count this message: a refused press buys nothing, so it announces nothing.
    _statUpgradedPublisher->Publish(StatUpgradedEvent{booster, IsMaxedOut, false});
}

// Handles only automatic purchases of this button's own booster; a manual press has already
// refreshed everything in Upgrade.
void StatUpgradeButton::OnStatUpgraded(const StatUpgradedEvent& message) {
    if (!message.IsAuto || message.Booster != Booster()) return;
    UpdateState();
    UpdateLevelText();
    const float sinceStart = static_cast<float>(engine::Time::UnscaledTime()) - _animationStartedAt;
    // Until half the animation time plus the delay has passed, 0.104 s by default, the value text
    // has not begun to grow, so the running animation will still present the new value. Restarting
    // it on each of several quick purchases would keep it from getting that far.
    if (_animation.IsActive() && sinceStart < _animationTime / 2 + _actionDelayAfterButtonPressed) return;
    Animate();
}

void StatUpgradeButton::Animate() {
    // Completing rather than killing brings the scales to their final size of 1, so the next press
    // does not start from a half-shrunk button.
    if (_animation.IsActive()) _animation.Complete();
    engine::Button* button = _upgradeButton.Get();
    engine::Text* value = _statValue.Get();
    const float half = _animationTime / 2;
    const float delay = _actionDelayAfterButtonPressed;
    _animationStartedAt = static_cast<float>(engine::Time::UnscaledTime());
    _animation = engine::Sequence::Create(this);
    if (button) {
        _animation.Insert(0, engine::TweenScale(button->GetTransform(), engine::Vector3(0.9f, 0.9f, 1), half)
                                 .SetEase(engine::Ease::InCirc));
    }
    _animation.InsertCallback(half + delay, [this] {
        // The flag pairs the two callbacks: a fade-in happens only when none is outstanding, and a
        // fade-out only after a fade-in.
        if (_backgroundChangedOnUpdate) return;
        _backgroundChangedOnUpdate = true;
        FadeBackground(1, true);
    });
    const float grow = half + delay;
    if (value) {
        _animation.Insert(grow,
                          engine::TweenScale(value->GetTransform(), engine::Vector3(1.2f, 1.2f, 1), half)
                              .SetEase(engine::Ease::InCirc));
    }
    const float back = grow + half + half;
    if (value) {
        _animation.Insert(back, engine::TweenScale(value->GetTransform(), engine::Vector3(1, 1, 1), half)
                                    .SetEase(engine::Ease::OutCirc));
    }
    if (button) {
        _animation.Insert(back, engine::TweenScale(button->GetTransform(), engine::Vector3(1, 1, 1), half)
                                    .SetEase(engine::Ease::OutCirc));
    }
    _animation.InsertCallback(_animationTime + delay, [this] {
        if (!_backgroundChangedOnUpdate) return;
        _backgroundChangedOnUpdate = false;
        FadeBackground(0, false);
    });
    // Real time: the press plays at any battle speed and in a pause.
    _animation.SetUnscaled().SetLink(GetObject());
}

// The fade is a tween of its own, outside the press sequence, and lasts a third of the animation
// time. An earlier fade is finished first, so two never drive the image's alpha at once.
void StatUpgradeButton::FadeBackground(float alpha, bool easeOut) {
    engine::Image* background = _pressedBackgroundImage.Get();
    if (!background) return;
    if (_backgroundFade.IsActive()) _backgroundFade.Complete();
    _backgroundFade = engine::TweenFade(*background, alpha, _animationTime / 3)
                          .SetEase(easeOut ? engine::Ease::OutCubic : engine::Ease::InCubic)
                          .SetUnscaled()
                          .SetLink(GetObject());
}

void StatUpgradeButton::OnDestroy() {
    _subscriptions.clear();
    // A channel subscription stays on its channel until disposed: dropping it alone would leave the
    // handler of a destroyed button behind for the next language change.
    if (_languageSubscription) _languageSubscription->Dispose();
    _languageSubscription.reset();
    // The sequence's callbacks use this button, so it must not run on after destruction.
    _animation.Kill();
    _backgroundFade.Kill();
}

}  // namespace game
