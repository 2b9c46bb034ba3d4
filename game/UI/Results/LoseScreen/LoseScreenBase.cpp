/*
 * Runs a result screen from its first frame to the continue tap. OnShow hides the staged parts and
 * starts the wave counter; Show fades the window in and calls Animate, which goes through the
 * stats, the subclass's own step, the reward caption, the grid and the tap label in that order.
 * The steps share one cancellation token, so StopAnimation can end whichever is waiting. Both the
 * normal end and a skip finish in SetFinalState, which sets every staged part anew instead of
 * relying on how far the steps got.
 */
#include "game/UI/Results/LoseScreen/LoseScreenBase.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"
#include "game/Utils/UiTweenExtensions.h"

namespace game {

namespace {

// A part the template lacks is passed over, so callers need no check of their own.
void ShowAtScale(const engine::Ref<engine::Transform>& rect, engine::Vector3 scale) {
    engine::Transform* t = rect.Get();
    if (!t) return;
    t->GetObject().SetActive(true);
    t->SetLocalScale(scale);
}

void Hide(const engine::Ref<engine::Transform>& rect) {
    if (engine::Transform* t = rect.Get()) t->GetObject().SetActive(false);
}

}  // namespace

void LoseScreenBase::InjectBase(IPauseSaves* savesManager, ISoundPlayer* audioPlayer,
                                ILocalizationManager* localization) {
    _savesManager = savesManager;
    _audioPlayer = audioPlayer;
    LocalizationManager = localization;
    // These four are used without a null check further on, in Start, OnShow and SetFinalState. The
    // other template parts are optional and are checked where they are used.
    Require(_maxWaveTraveledText.IsAlive(), "_maxWaveTraveledText");
    Require(_rewardsContainer.IsAlive(), "_rewardsContainer");
    Require(_closeAreaBtn.IsAlive(), "_closeAreaBtn");
    Require(_skipAnimAreaBtn.IsAlive(), "_skipAnimAreaBtn");
}

std::string LoseScreenBase::TemplateName() const {
    std::string name = GetObject().Name();
    constexpr std::string_view clone = "(Clone)";
    // The length is compared first, because a shorter name would make the unsigned subtraction
    // wrap around. For example, "IdleLoseScreen(Clone)" has 21 characters and is cut by 7 to the
    // 14 of "IdleLoseScreen".
    if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.resize(name.size() - clone.size());
    return name;
}

void LoseScreenBase::Require(bool present, const char* field) const {
    if (!present)
        throw engine::InvalidOperationException("The result screen template " + TemplateName() + " has no " +
                                                field);
}

void LoseScreenBase::Awake() {}

void LoseScreenBase::Start() {
    // Remembers where the template puts the label, since TapSequence moves it away and both the
    // tween and SetFinalState need the place to return to.
    if (engine::Transform* tap = _tapToContinueRect.Get()) _tapToContinuePos = tap->LocalPosition();
    const engine::CancellationToken life = DestroyCancellationToken();
    // The listeners capture a bare this, so they are bound to the token that is cancelled when the
    // screen is destroyed.
    _closeAreaBtn->OnClick().AddListener([this] { OnButtonContinue(); }).AddTo(life);
    _skipAnimAreaBtn->OnClick().AddListener([this] { StopAnimation(); }).AddTo(life);
}

void LoseScreenBase::OnShow() {
    _cancellationToken = _cancellationTokenSource->Token();
    Hide(_statsContent);
    Hide(_rewardTextRect);
    Hide(_tapToContinueRect);
    // A counter left from an earlier showing is killed first, or two tweens would write to the
    // same label.
    _waveCounter.Kill();
    _waveCounter =
        UiTweenExtensions::DOCounter(*_maxWaveTraveledText, 0, Wave(), TextUpdateDuration, {}, true)
            .SetUnscaled()
            .SetLink(GetObject());
}

// With animate false the window is only made opaque and no staged step starts; the caller must
// call Animate later, as ShowLoseChest does once the reward windows are done.
void LoseScreenBase::Show(bool animate) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!animate) {
        if (group) group->SetAlpha(1);
        return;
    }
    if (group) {
        group->SetAlpha(0);
        engine::TweenFade(*group, 1.0f, 0.3f).SetUnscaled().SetLink(GetObject());
    }
    Animate();
}

void LoseScreenBase::Animate() {
    // Nobody awaits the task, so the staged steps run alongside the fade and the wave counter.
    OnShowViewElements().Forget();
}

void LoseScreenBase::StopAnimation() {
    // The source stays cancelled after this; only RenewTokenSource makes the screen ready for
    // another staged run that can be skipped.
    _cancellationTokenSource->Cancel();
    if (engine::Button* skip = _skipAnimAreaBtn.Get()) skip->GetObject().SetActive(false);
    SetFinalState();
}

void LoseScreenBase::RenewTokenSource() {
    // A cancelled source cannot be reset, so it is replaced. The old one is cancelled first to end
    // any sequence still waiting on it, and the token field is refreshed because
    // OnShowViewElements reads the field, not the source.
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _cancellationToken = _cancellationTokenSource->Token();
}

void LoseScreenBase::Play(const std::string& sound) {
    if (_audioPlayer && !sound.empty()) _audioPlayer->PlaySound(sound, nullptr);
}

engine::Task<void> LoseScreenBase::OnShowViewElements() {
    // The coroutine can outlast the screen, so this reference is tested after the waits before any
    // member is touched.
    engine::Ref<LoseScreenBase> self(this);
    // A skip or the screen's end stops the sequence; a tween killed with the screen ends its wait
    // normally, so the screen is checked after each step too.
    const std::unique_ptr<engine::CancellationTokenSource> linked =
        std::make_unique<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinkedTokenSource(
                {_cancellationToken, DestroyCancellationToken()}));
    const engine::CancellationToken token = linked->Token();
    _animationRunning = true;
    try {
        co_await AnimateStats(token);
        if (!self) co_return;
        co_await AdditionalAnimation();
        if (!self) co_return;
        co_await AnimatePanel(token);
        if (!self) co_return;
        std::vector<ResourceData> list = GetEarnedResources(nullptr);
        // The flag is shared with the grid's callback, which may outlive this coroutine when a
        // skip ends the wait early. The loop below checks it once a frame, and the token can break
        // that wait.
        auto shown = std::make_shared<bool>(false);
        _rewardsContainer->SetRewardsList(
            list, true, [shown] { *shown = true; }, false);
        while (!*shown) co_await engine::NextFrame(token);
        co_await engine::Delay(0.6, engine::DelayType::Unscaled, token);
        co_await AnimTap(token);
        if (!self) co_return;
        // Nothing is left to skip, so the area is switched off before the final state is set.
        if (engine::Button* skip = _skipAnimAreaBtn.Get()) skip->GetObject().SetActive(false);
        SetFinalState();
    } catch (const engine::OperationCanceledException&) {
        // A skip lands in the final state; a screen being destroyed has nothing left to show it on.
        if (self && !DestroyCancellationToken().IsCancellationRequested()) SetFinalState();
    }
    if (self) _animationRunning = false;
}

// Without a stats block this ends at once and the sequence moves on to the next step.
engine::Task<void> LoseScreenBase::AnimateStats(engine::CancellationToken token) {
    engine::Transform* stats = _statsContent.Get();
    if (!stats) co_return;
    ShowAtScale(_statsContent, engine::Vector3(0.0f));
    engine::Ref<LoseScreenBase> self(this);
    engine::Sequence sequence = engine::Sequence::Create(this);
    // The tween system calls this later, so it holds a checked reference instead of this. The
    // waves sound is preferred, and the level progress sound stands in when the template leaves it
    // empty.
    sequence.AppendCallback([self] {
        if (self)
            self->Play(self->wavesAppearSound.empty() ? self->levelProgressStatsSound
                                                      : self->wavesAppearSound);
    });
    // The block overshoots and settles in shrinking bounces: 1.1, 1.05 and 1.02, each followed by
    // a return to 1. The six tweens take 0.6 + 0.3 + 0.2 + 0.1 + 0.05 + 0.1 = 1.35 seconds,
    // slightly less than the 1.55 of the wave counter.
    sequence.Append(engine::TweenScale(*stats, 1.1f, 0.6f).SetEase(engine::Ease::OutCubic));
    sequence.Append(engine::TweenScale(*stats, 1.0f, 0.3f).SetEase(engine::Ease::InCubic));
    sequence.Append(engine::TweenScale(*stats, 1.05f, 0.2f));
    sequence.Append(engine::TweenScale(*stats, 1.0f, 0.1f));
    sequence.Append(engine::TweenScale(*stats, 1.02f, 0.05f));
    sequence.Append(engine::TweenScale(*stats, 1.0f, 0.1f));
    sequence.SetUnscaled().SetLink(GetObject());
    co_await sequence.AsTask(token);
}

engine::Task<void> LoseScreenBase::AnimatePanel(engine::CancellationToken token) {
    engine::Transform* caption = _rewardTextRect.Get();
    if (!caption) co_return;
    // Only the height starts at zero, so the caption unfolds vertically at full width.
    ShowAtScale(_rewardTextRect, {1, 0, 1});
    co_await engine::TweenScaleY(*caption, 1.0f, 0.4f)
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled()
        .SetLink(GetObject())
        .AsTask(token);
}

// The sequence is returned without unscaled time or a link to the screen, so the caller must set
// both, as AnimTap does. When the template has no label it is empty.
engine::Sequence LoseScreenBase::TapSequence() {
    engine::Sequence sequence = engine::Sequence::Create(this);
    if (engine::Transform* tap = _tapToContinueRect.Get()) {
        ShowAtScale(_tapToContinueRect, engine::Vector3(0.0f));
        // The label starts at height 0 and travels to its remembered height. Join starts the scale
        // together with the move, so both take the same 0.6 seconds.
        tap->SetLocalPosition({_tapToContinuePos.x, 0, 0});
        sequence.Append(
            engine::TweenLocalMoveY(*tap, _tapToContinuePos.y, 0.6f).SetEase(engine::Ease::OutCubic));
        sequence.Join(engine::TweenScale(*tap, 1.0f, 0.6f).SetEase(engine::Ease::OutCubic));
    }
    return sequence;
}

engine::Task<void> LoseScreenBase::AnimTap(engine::CancellationToken token) {
    engine::Sequence sequence = TapSequence();
    sequence.SetUnscaled().SetLink(GetObject());
    co_await sequence.AsTask(token);
}

void LoseScreenBase::SetFinalState() {
    ShowAtScale(_statsContent, engine::Vector3(1.0f));
    ShowAtScale(_rewardTextRect, engine::Vector3(1.0f));
    ShowAtScale(_tapToContinueRect, engine::Vector3(1.0f));
    if (engine::Transform* tap = _tapToContinueRect.Get()) tap->SetLocalPosition(_tapToContinuePos);
    std::vector<ResourceData> list = GetEarnedResources(nullptr);
    // Unlike the staged call, this passes false and no callback, since nothing waits for the grid
    // here.
    _rewardsContainer->SetRewardsList(list, false, nullptr, false);
    // The counter is completed before the text is written, so a running tween cannot overwrite the
    // final number.
    _waveCounter.Complete();
    _maxWaveTraveledText->SetText(std::to_string(Wave()));
}

// The base only starts the local save; leaving the screen is up to the overrides.
void LoseScreenBase::OnButtonContinue() {
    if (_savesManager) _savesManager->StartLocalSave();
}

}  // namespace game
