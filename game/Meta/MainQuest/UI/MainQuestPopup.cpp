/*
 * Keeps the panel in step with the main quest module. Setup fills the row: it runs at start, on
 * OnCountChange, and in the middle of the claim animation while the panel is off its resting
 * place. A tap on the row goes to the module's ClaimRewards, and the slide starts only when a
 * claimed event with the main quest as its source arrives. Inject has to run before Start, which
 * makes the subscriptions that OnDestroy ends.
 */
#include "game/Meta/MainQuest/UI/MainQuestPopup.h"

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Meta/Tasks/TaskEvents.h"

namespace game {

namespace {
constexpr std::string_view kMainQuest = "MainQuest";
}  // namespace

void MainQuestPopup::Inject(MainQuestModule* module, ISoundPlayer& audioPlayer,
                            engine::IPublisher<MainQuestReadyToClaimEvent>& readyToClaim,
                            engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimed) {
    _module = module;
    _audioPlayer = &audioPlayer;
    _readyToClaim = &readyToClaim;
    _claimed = &claimed;
}

void MainQuestPopup::Start() {
    // The resting position is read once, before a slide can move the panel; read during a slide,
    // it would take a passing position as home.
    if (engine::RectTransform* panel = Panel()) _restingX = panel->AnchoredPosition().x;
    Setup();
    if (_module) _countChanged = _module->OnCountChange.Subscribe([this] { Setup(); });
    if (_claimed) {
        _claimedSubscription.emplace(_claimed->Subscribe(
            [this](const QuestOrAchievementClaimedEvent&) {
                PlayClaimAnimation(DestroyCancellationToken()).Forget();
            },
            [](const QuestOrAchievementClaimedEvent& m) { return m.Source == kMainQuest; }));
    }
}

void MainQuestPopup::OnDestroy() {
    _claimedSubscription.reset();
    _countChanged.Dispose();
}

// Falls back to the component's own transform when no panel is set. The result is null when that
// is not a RectTransform, so callers check it.
engine::RectTransform* MainQuestPopup::Panel() {
    if (_panel) return _panel.Get();
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void MainQuestPopup::Setup() {
    std::shared_ptr<IProgressableData> row = _module ? _module->GetCurrentQuestData() : nullptr;
    TaskElementView* view = _task.Get();
    if (!row) {
        if (view) view->GetObject().SetActive(false);
        return;
    }
    // An unfinished quest arms the pulse and the first completed refresh disarms it: refreshes at
    // 3, 5 and 5 of 5 pulse on the second only. A quest already complete at the first Setup finds
    // the flag off and does not pulse.
    if (!row->IsCompleted()) {
        _shouldNotify = true;
    } else if (_shouldNotify) {
        _shouldNotify = false;
        PlayCompletionAnimation(DestroyCancellationToken()).Forget();
    }
    // The claim handler captures the module and the quest id, not the popup, so running it touches
    // no popup member.
    MainQuestModule* module = _module;
    // The row stays on screen while the panel slides to the next quest: a tap on it then must not claim
    // the quest that follows, which the player has not seen yet.
    row->OnClaim().Add([module, id = row->Id()] {
        const MainQuestData* current = module->CurrentMainQuest();
        if (current && current->Id == id) module->ClaimRewards();
    });
    if (view) view->Setup(std::move(row));
}

engine::Task<void> MainQuestPopup::PlayCompletionAnimation(engine::CancellationToken token) {
    engine::RectTransform* panel = Panel();
    if (panel) {
        engine::Tween grow =
            engine::TweenScale(*panel, PULSE_SCALE, PULSE_DURATION).SetUnscaled().SetLink(GetObject());
        co_await grow.AsTask(token);
    }
    co_await engine::Delay(PULSE_HOLD, engine::DelayType::Unscaled, token);
    if (panel) {
        engine::Tween shrink =
            engine::TweenScale(*panel, 1.0f, PULSE_DURATION).SetUnscaled().SetLink(GetObject());
        co_await shrink.AsTask(token);
    }
    if (_readyToClaim) _readyToClaim->Publish(MainQuestReadyToClaimEvent{false});
}

engine::Task<void> MainQuestPopup::PlayClaimAnimation(engine::CancellationToken token) {
    if (_audioPlayer && !claimSound.empty()) _audioPlayer->PlaySound(claimSound, &GetTransform());
    engine::RectTransform* panel = Panel();
    if (panel) {
        const float width = panel->GetRect().width;
        // With a resting x of 20 and a width of 300 the panel travels to -280, one full width
        // away.
        engine::Tween away = engine::TweenAnchorPosX(*panel, _restingX - width, SLIDE_DURATION)
                                 .SetUnscaled()
                                 .SetLink(GetObject());
        co_await away.AsTask(token);
    }
    // Runs between the two slides, so the panel comes back with the quest that is current by then.
    Setup();
    if (panel) {
        engine::Tween back =
            engine::TweenAnchorPosX(*panel, _restingX, SLIDE_DURATION).SetUnscaled().SetLink(GetObject());
        co_await back.AsTask(token);
    }
    // The next quest may have been completed before it became current; it is announced only once
    // the panel is back in place.
    if (_module && _module->CanClaimRewards() && _readyToClaim)
        _readyToClaim->Publish(MainQuestReadyToClaimEvent{true});
}

}  // namespace game
