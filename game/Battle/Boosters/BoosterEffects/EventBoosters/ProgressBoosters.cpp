/*
 * Answers finished waves with effects on a unit, and grants levels through the experience
 * controller. The wave booster works from a subscription made in Activate, while the level booster
 * starts a detached coroutine per grant. A counter shared by those coroutines makes them take
 * turns.
 */
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/ProgressBoosters.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void AfterWavePassedBooster::ChangeStackCount(float delta) {
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    if (maximum > 0) _stackCount = std::clamp(_stackCount, 0.0f, maximum);
}

void AfterWavePassedBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    _unit = unit;
    // The handler reads _unit when a wave ends, so a scope change only has to swap the pointer and
    // the subscription can stay.
    _sub = _waves.Subscribe([this](const WaveFinishedEvent&) {
        if (!_unit) return;
        for (const EffectToApply& entry : EffectData().Boosters) {
            if (entry.Effect)
                _unit->AddEffect(entry.Effect.Get(), _stackCount * static_cast<float>(entry.Stacks),
                                 SourceSlot());
        }
    });
}

LevelUpBooster::~LevelUpBooster() = default;

void LevelUpBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    _active = true;
    Reactivate(unit, false);
}

void LevelUpBooster::Reactivate(Unit* unit, bool) {
    if (!_active || !unit) return;
    // The state and the Ref go in as parameters because those live in the coroutine frame;
    // captures would die with this temporary lambda.
    [](std::shared_ptr<State> state, IExperienceController& experience,
       engine::Ref<Unit> player) -> engine::Task<void> {
        while (state->inProgress > 0) co_await engine::NextFrame();
        // Nothing suspends between the loop's last check and this line, so two waiting grants
        // cannot both get through.
        ++state->inProgress;
        co_await engine::Delay(0.1);
        // Read after the wait: the unit may be gone by now, which skips the grant but still
        // releases the counter below.
        if (Unit* target = player.Get())
            experience.AddExp(static_cast<float>(experience.ExpToNextLevelLeft()), target->Parameters());
        co_await engine::Delay(0.1);
        --state->inProgress;
    }(_state, _experience, engine::Ref<Unit>(unit))
                                        .Forget();
}

}  // namespace game
