/*
 * Turns resource and experience messages into a short grow-and-shrink of the matching counter
 * text. Both counters share one routine, which is handed the resting scale, sequence and frame
 * number belonging to that counter.
 */
#include "game/UI/Battle/HUD/TextScaleHandler.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

void TextScaleHandler::Inject(IdleLevelDataHolder& levelDataHolder, IDefinitionsProvider& definitionsProvider,
                              engine::ISubscriber<ResourceReceivedInBattleEvent>& resourceReceived,
                              engine::ISubscriber<ExperienceCountChanged>& experienceChanged) {
    _levelDataHolder = &levelDataHolder;
    _definitionsProvider = &definitionsProvider;
    _resourceReceived = &resourceReceived;
    _experienceChanged = &experienceChanged;
}

void TextScaleHandler::Start() {
    if (!_levelDataHolder) return;
    _subscriptions.push_back(
        _resourceReceived->Subscribe([this](const ResourceReceivedInBattleEvent& message) {
            // Resources are compared by address, so only the level mode's main resource pulses its
            // counter, and a change of zero is ignored.
            if (message.Resource == _mainResource && message.Count != 0)
                Pulse(_resText.Get(), _resStartScale, _resPulse, _resPulseFrame);
        }));
    _subscriptions.push_back(_experienceChanged->Subscribe([this](const ExperienceCountChanged&) {
        Pulse(_expText.Get(), _expStartScale, _expPulse, _expPulseFrame);
    }));
    _mainResource = &LevelModeExtensions::GetMainResource(_levelDataHolder->Mode, *_definitionsProvider);
    // The resting scales are taken once, before any pulse has altered them, so that every pulse
    // returns to the same size.
    if (engine::Text* text = _resText.Get()) _resStartScale = text->GetTransform().LocalScale();
    if (engine::Text* text = _expText.Get()) _expStartScale = text->GetTransform().LocalScale();
}

void TextScaleHandler::Pulse(engine::Text* text, engine::Vector3& startScale, engine::Sequence& pulse,
                             std::int64_t& madeInFrame) {
    if (!text) return;
    // A resting scale of zero would stay zero when multiplied, leaving the text invisible, so it
    // is replaced by one for this and later pulses.
    if (startScale == engine::Vector3(0.0f)) startScale = engine::Vector3(1.0f);
    // A pulse made earlier in this frame that has not started yet is the one this change would make:
    // it stays, rather than a new one per change (a frame of many pickups makes many changes).
    const std::int64_t frame = engine::Time::FrameCount();
    if (pulse.IsActive() && !pulse.IsStarted() && madeInFrame == frame) return;
    madeInFrame = frame;
    engine::Transform& transform = text->GetTransform();
    // The old pulse may stop halfway, but the new one aims at multiples of the resting scale, not
    // the current one, so repeated pulses do not build up. From a resting scale of 1 it goes to 2
    // in 0.1 s and back to 1 in another 0.1 s.
    pulse.Kill();
    pulse = engine::Sequence::Create(&transform);
    pulse.Append(engine::TweenScale(transform, startScale * Multiplier, Duration))
        .Append(engine::TweenScale(transform, startScale, Duration))
        .SetUnscaled()
        .SetLink(text->GetObject());
}

void TextScaleHandler::OnDestroy() {
    // Subscriptions go first, so no message can start a new pulse after the old ones are killed.
    _subscriptions.clear();
    _resPulse.Kill();
    _expPulse.Kill();
}

}  // namespace game
