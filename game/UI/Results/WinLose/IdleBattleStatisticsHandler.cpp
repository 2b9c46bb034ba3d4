/*
 * Fills a block of battle statistics and animates it: play time, kills and followers gained. Start
 * writes the texts and collapses the containers, so Inject has to come earlier for the time and
 * kills to appear. Animate then pops the containers up one by one and plays the conversion of
 * viewers into followers. StopUpdateText can cut this short, using the stored sequence to stop the
 * tweens before it sets the end values.
 */
#include "game/UI/Results/WinLose/IdleBattleStatisticsHandler.h"

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/UiTweenExtensions.h"

namespace game {

namespace {

void SetScale(const engine::Ref<engine::Transform>& container, float scale) {
    if (engine::Transform* t = container.Get()) t->SetLocalScale(engine::Vector3(scale));
}

}  // namespace

void IdleBattleStatisticsHandler::Inject(BattleRunData& battleRunData, ITimeProvider* timeProvider,
                                         ViewersController* viewersController, ISoundPlayer* audioPlayer) {
    // Only the address is kept, so the run data must outlive this component.
    _battleRunData = &battleRunData;
    _timeProvider = timeProvider;
    _viewersController = viewersController;
    _audioPlayer = audioPlayer;
}

void IdleBattleStatisticsHandler::Start() {
    if (_battleRunData) {
        const engine::TimeSpan played = engine::TimeSpan::FromSeconds(_battleRunData->PlayTime);
        if (engine::Text* text = _timeText.Get()) text->SetText(FormatExtensions::Prettify(played, false));
        if (engine::Text* text = _killsText.Get())
            text->SetText(
                FormatExtensions::Prettify(_battleRunData->numbersKilledEnemy, false, false, false));
    }
    // Followers begin at zero because Animate counts them up later.
    if (engine::Text* text = _followersText.Get()) text->SetText("+0");
    for (const auto* container : {&killsContainer, &timeContainer, &followersContainer})
        SetScale(*container, 0);
}

std::int32_t IdleBattleStatisticsHandler::Followers() const {
    return _viewersController ? _viewersController->GetConvertedFollowers() : 0;
}

std::int32_t IdleBattleStatisticsHandler::Viewers() const {
    return _viewersController ? _viewersController->GetViewersCount() : 0;
}

void IdleBattleStatisticsHandler::Play(const std::string& sound) {
    if (_audioPlayer && !sound.empty()) _audioPlayer->PlaySound(sound, nullptr);
}

engine::Task<void> IdleBattleStatisticsHandler::Animate(engine::CancellationToken token) {
    engine::Ref<IdleBattleStatisticsHandler> self(this);
    engine::Sequence sequence = engine::Sequence::Create(this);
    // The order here is the order of appearance. A missing container is skipped along with its
    // sound, leaving no gap in the sequence.
    for (const auto* container : {&killsContainer, &timeContainer, &followersContainer}) {
        engine::Transform* t = container->Get();
        if (!t) continue;
        sequence.AppendCallback([self] {
            if (self) self->Play(self->_appearSound);
        });
        sequence.Append(
            engine::TweenScale(*t, containerScale, scaleDurationForward).SetEase(engine::Ease::OutCubic));
        sequence.Append(engine::TweenScale(*t, 1.0f, scaleDurationBack).SetEase(engine::Ease::InCubic));
    }
    // The conversion: the followers count up while the viewers' pop-up counts down.
    engine::Sequence conversion = engine::Sequence::Create(this);
    conversion.AppendCallback([self] {
        if (self) self->Play(self->_viewersConversionSound);
    });
    // The format adds the sign while counting, so 25 followers run from "+0" to "+25".
    if (engine::Text* followers = _followersText.Get())
        conversion.Append(
            UiTweenExtensions::DOCounter(*followers, 0, Followers(), TextUpdateDuration, "+{0}", true));
    // The pop-up takes the conversion into its own display, and both counts last
    // TextUpdateDuration. Without a pop-up the conversion is appended directly, so the followers
    // still count up.
    if (PopUpResourceView* popup = _viewersPopup.Get())
        sequence.Append(popup->DisplayCount(Viewers(), 0, TextUpdateDuration, viewersSprite, conversion));
    else
        sequence.Append(conversion);
    sequence.SetUnscaled().SetLink(GetObject());
    // Stored before the wait, so that StopUpdateText can reach the sequence while it plays.
    _sequence = sequence;
    // Cancellation is swallowed, so the awaiting caller resumes normally and must check its own
    // token if it needs to know about a skip.
    try {
        co_await sequence.AsTask(token);
    } catch (const engine::OperationCanceledException&) {
        // A skip kills the sequence; the screen puts the block in its final state.
    }
}

void IdleBattleStatisticsHandler::StopUpdateText() {
    _cts->Cancel();
    // Killed before the scales are set, or a running tween could change them again.
    _sequence.Kill();
    for (const auto* container : {&killsContainer, &timeContainer, &followersContainer})
        SetScale(*container, 1);
    // A killed counter stops at whatever number it had reached, so the full total is written here.
    if (engine::Text* text = _followersText.Get())
        text->SetText("+" + FormatExtensions::Prettify(Followers(), false, false, false));
    if (PopUpResourceView* popup = _viewersPopup.Get()) popup->GetObject().SetActive(false);
}

}  // namespace game
