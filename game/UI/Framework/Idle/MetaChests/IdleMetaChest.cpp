/*
 * Runs one chest widget from countdown to opening. Setup stores the entry and decides whether it
 * is already open; Update then redraws the timer and the price, and at the deadline switches to
 * the open look and raises OnTimeUp. A tap makes its own time check and either shows the chest
 * window or opens the chest. These paths share _chest and _data, and Update and OnTap do nothing
 * until Setup has supplied both.
 */
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/tween/GraphicTweens.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/UI/Framework/Idle/MetaChests/IChestWindowService.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

// Splits whole seconds by division and remainder and drops the fraction: 93,784 s gives 1 day, 2
// h, 3 min and 4 s, written as "1d 02:03:04". The result points into `out`, so it holds only until
// that buffer is rewritten or goes away.
std::string_view IdleMetaChest::FormatTimer(engine::TimeSpan left, std::array<char, TimerCapacity>& out) {
    const std::int64_t ticks = std::max<std::int64_t>(left.Ticks(), 0);
    const std::int64_t seconds = ticks / engine::TimeSpan::TicksPerSecond;
    const long long days = seconds / 86'400;
    const int hours = static_cast<int>(seconds / 3'600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    const int written =
        days > 0 ? std::snprintf(out.data(), out.size(), "%lldd %02d:%02d:%02d", days, hours, minutes, secs)
                 : std::snprintf(out.data(), out.size(), "%02d:%02d:%02d", hours, minutes, secs);
    // snprintf returns the length the full text would need, or a negative value on error; clamping
    // to 0..23 keeps the view inside the 24-byte buffer.
    return std::string_view(out.data(),
                            static_cast<std::size_t>(std::clamp<int>(written, 0, out.size() - 1)));
}

void IdleMetaChest::Inject(IdleChestsModule* chests, ITimeProvider* time, RewardWindowHelper* rewards,
                           IChestWindowService* chestWindow,
                           engine::ISubscriber<ChestSpeedUpAvailableEvent>* speedUpAvailable) {
    _chests = chests;
    _time = time;
    _rewards = rewards;
    _chestWindow = chestWindow;
    // The event is only a signal: the handler ignores its content and asks the window service
    // afresh. It captures this, so OnDestroy has to dispose of the subscription.
    if (speedUpAvailable)
        _speedUpAvailable = speedUpAvailable->Subscribe([this](const ChestSpeedUpAvailableEvent&) {
            SetSpeedUpLook(_chestWindow && _chestWindow->CanSpeedUp());
        });
}

void IdleMetaChest::OnDestroy() {
    OnTimeUp.Clear();
    _speedUpAvailable.Dispose();
    StopSpeedUpAnimation();
}

void IdleMetaChest::StopSpeedUpAnimation() {
    if (_speedUpAnimation) _speedUpAnimation->Kill();
    // The empty optional is what lets SetSpeedUpLook start a new sequence later.
    _speedUpAnimation.reset();
}

void IdleMetaChest::SetSpeedUpLook(bool canSpeedUp) {
    _showsSpeedUp = canSpeedUp;
    if (engine::SceneObject* icon = _speedUpIcon.Get()) icon->SetActive(canSpeedUp);
    if (engine::SceneObject* background = _speedUpTimeBackground.Get()) background->SetActive(canSpeedUp);
    if (engine::SceneObject* background = _timeBackground.Get()) background->SetActive(!canSpeedUp);
    engine::CanvasGroup* timer = _timerTextGroup.Get();
    engine::CanvasGroup* speedUp = _speedUpTextGroup.Get();
    if (!canSpeedUp) {
        StopSpeedUpAnimation();
        // A killed fade can leave the timer at any alpha, so it is made fully visible again here.
        if (timer) timer->SetAlpha(1.0f);
        if (speedUp) {
            speedUp->SetAlpha(0.0f);
            speedUp->GetObject().SetActive(false);
        }
        return;
    }
    // A sequence that is already running is left alone, so a repeated event does not restart the
    // cycle.
    if (_speedUpAnimation || !timer || !speedUp) return;
    timer->SetAlpha(0.0f);
    speedUp->GetObject().SetActive(true);
    speedUp->SetAlpha(1.0f);
    // The speed-up text and the timer take turns, 3 s each.
    engine::Sequence sequence = engine::Sequence::Create(this);
    // One cycle lasts 7 s: twice 3 s of rest, 0.2 s fading out, a 0.1 s gap and 0.2 s fading in.
    // It ends as it began, with the speed-up text at 1 and the timer at 0, so the loop repeats
    // without a jump.
    sequence.AppendInterval(3.0f);
    sequence.Append(engine::TweenFade(*speedUp, 0.0f, 0.2f));
    sequence.AppendInterval(0.1f);
    sequence.Append(engine::TweenFade(*timer, 1.0f, 0.2f));
    sequence.AppendInterval(3.0f);
    sequence.Append(engine::TweenFade(*timer, 0.0f, 0.2f));
    sequence.AppendInterval(0.1f);
    sequence.Append(engine::TweenFade(*speedUp, 1.0f, 0.2f));
    sequence.SetLoops(-1).SetLink(GetObject());
    _speedUpAnimation = std::move(sequence);
}

std::int64_t IdleMetaChest::NowTicks() const {
    // Without a clock the time is 0, so a chest with a positive opening time counts as closed.
    return _time ? _time->GetTime().Ticks() : 0;
}

void IdleMetaChest::Setup(const std::optional<ChestState>& chest, const ChestResourceData* data) {
    _chest = chest;
    if (!chest || !data) {
        // The null data is what stops Update and OnTap, even when _chest holds an entry.
        _data = nullptr;
        GetObject().SetActive(false);
        return;
    }
    _data = data;
    // The opening tick itself counts as open. A chest that is open already at this point never
    // raises OnTimeUp, because Update returns early on _isOpen.
    _isOpen = NowTicks() >= chest->OpenTime;
    if (_isOpen)
        HideTimer();
    else
        SetSpeedUpLook(_chestWindow && _chestWindow->CanSpeedUp());
    GetObject().SetActive(true);
    // Fills in the timer and the price at once instead of leaving old text until the next frame.
    if (!_isOpen) Update();
}

void IdleMetaChest::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { OnTap(); }).AddTo(DestroyCancellationToken());
}

void IdleMetaChest::HideTimer() {
    if (engine::SceneObject* timer = _timerGroup.Get()) timer->SetActive(false);
    if (engine::SceneObject* price = _priceGroup.Get()) price->SetActive(false);
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(true);
    // The sequence loops without end, so hiding the groups alone would not stop it.
    StopSpeedUpAnimation();
}

// Needs a value in _chest, which both callers check first. The entry is found by Guid, not by
// position, and empty queue places are skipped; if it is no longer queued, the last known time
// stays.
void IdleMetaChest::RefreshOpenTime() {
    if (!_chests) return;
    for (const std::optional<ChestState>& entry : _chests->ChestsQueue()) {
        if (entry && entry->Guid == _chest->Guid) {
            _chest->OpenTime = entry->OpenTime;
            return;
        }
    }
}

void IdleMetaChest::Update() {
    if (_isOpen || !_chest || !_data) return;
    // Comes before the comparison, so that an opening time moved to the past opens the chest in
    // this same frame.
    RefreshOpenTime();
    const std::int64_t now = NowTicks();
    if (now >= _chest->OpenTime) {
        // Set before the event is raised, so that listeners see IsOpen() as true and later frames
        // cannot raise it again.
        _isOpen = true;
        HideTimer();
        OnTimeUp.Invoke();
        return;
    }
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
    if (engine::SceneObject* timer = _timerGroup.Get()) timer->SetActive(true);
    if (engine::Text* text = _timerText.Get())
        text->SetText(FormatTimer(engine::TimeSpan::FromTicks(_chest->OpenTime - now), _timerBuffer));
    if (engine::SceneObject* price = _priceGroup.Get()) price->SetActive(true);
    if (engine::Text* text = _priceText.Get(); text && _chests) {
        const std::int32_t cost = _chests->GetCurrentOpenCost(*_chest);
        // to_chars writes no terminating zero, so the text's length is taken from `end`. An int32
        // needs at most 11 characters with its sign, which fits the 16-byte buffer.
        const auto [end, error] =
            std::to_chars(_priceBuffer.data(), _priceBuffer.data() + _priceBuffer.size(), cost);
        if (error == std::errc())
            text->SetText(
                std::string_view(_priceBuffer.data(), static_cast<std::size_t>(end - _priceBuffer.data())));
    }
}

void IdleMetaChest::OnDisable() {
    // Only the widget that opened the window hides it; disabling another chest's widget leaves it
    // alone.
    if (!_openedChestWindow) return;
    _openedChestWindow = false;
    if (_chestWindow) _chestWindow->HideChestWindow();
}

void IdleMetaChest::OnTap() {
    if (!_chest || !_data || !_chests) return;
    // The tap compares fresh times instead of reading _isOpen, which changes only in Setup and
    // Update and may be a frame behind.
    RefreshOpenTime();
    if (NowTicks() < _chest->OpenTime) {
        if (!_chestWindow) return;
        _openedChestWindow = true;
        _chestWindow->ShowChestWindow(*_chest, *_data);
        return;
    }
    // The slot empties (and destroys this widget) inside the opening: work on copies.
    const ChestState entry = *_chest;
    // Unlike the entry this is a reference, so the definition data has to outlive the widget.
    const ChestResourceData& data = *_data;
    RewardWindowHelper* rewards = _rewards;
    std::vector<AppliedRewardData> applied;
    // After this call only the locals may be used. A refused opening returns false and shows no
    // rewards.
    if (!_chests->TryOpenChest(entry, data, "meta", false, applied)) return;
    if (rewards) rewards->DisplayRewards(std::move(applied), engine::CancellationToken()).Forget();
}

}  // namespace game
