/*
 * Turns the player's active skills into running rules for one activation. Enable finds the player
 * and the skills, and EnableFor gives each skill the behaviour its rule calls for: a coroutine
 * that waits on cooldowns and events, or a plain subscription to damage. All of them use a skill
 * through TryActivate, which tests its condition. The pushback and disco rules also share
 * _lastFrameImpulseUsed, so that one hit does not set off both. The coroutines keep a copy of the
 * _alive flag and test it after their waits, as the controller may be destroyed meanwhile.
 */
#include "game/Meta/AutoPlay/AutoSkillController.h"

#include "engine/async/Delay.h"
#include "engine/async/Periodic.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Skills/AoeDamageActiveSkill.h"
#include "game/Battle/Skills/AttachBoosterActiveSkill.h"
#include "game/Battle/Skills/DiscoActiveSkill.h"
#include "game/Battle/Skills/HealActiveSkill.h"
#include "game/Battle/Skills/ProjectileActiveSkill.h"
#include "game/Battle/Skills/PushbackActiveSkill.h"
#include "game/Battle/Skills/SpawnUnitActiveSkill.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Meta/AutoPlay/AutoPlayWaits.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {
namespace {

// Zero or less counts as ready, so a cooldown that has run past its end needs no special case.
bool IsReady(const AutoSkillController::ActiveSkill& skill) {
    return skill.RemainingCooldown() <= engine::TimeSpan();
}

// Seconds of the remaining cooldown, or none when the skill is ready.
std::optional<double> CooldownLeft(const AutoSkillController::ActiveSkill& skill) {
    // A ready skill gives no value instead of 0: the loops that pass this on then ask for no timed
    // wake-up and rely on the event alone.
    if (IsReady(skill)) return std::nullopt;
    return skill.RemainingCooldown().TotalSeconds();
}

}  // namespace

AutoSkillController::AutoSkillController() : EmptyPoints(&SpawnPoint::GetEmptyPointsCount) {}

AutoSkillController::~AutoSkillController() {
    *_alive = false;
    _subscriptions.clear();
}

void AutoSkillController::Inject(LazyPlayer& player, const AutoPlayConfig& config, PauseManager& pauseManager,
                                 engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                                 engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                                 ActiveSkillsController* skills, ILocksResolver* locks) {
    _lazyPlayer = &player;
    _config = &config;
    _pauseManager = &pauseManager;
    _damageReceived = &damageReceived;
    _enemyKilled = &enemyKilled;
    _skills = skills;
    _locks = locks;
}

AutoSkillRule AutoSkillController::RuleOf(const ActiveSkill& skill) {
    // The first matching cast decides, so a class derived from several of these takes the earliest
    // rule.
    if (dynamic_cast<const AoeDamageActiveSkill*>(&skill) ||
        dynamic_cast<const AttachBoosterActiveSkill*>(&skill) ||
        dynamic_cast<const ProjectileActiveSkill*>(&skill))
        return AutoSkillRule::OnCooldown;
    if (dynamic_cast<const HealActiveSkill*>(&skill)) return AutoSkillRule::HealWhenHurt;
    if (dynamic_cast<const SpawnUnitActiveSkill*>(&skill)) return AutoSkillRule::SpawnWhenFree;
    if (dynamic_cast<const PushbackActiveSkill*>(&skill)) return AutoSkillRule::PushbackOnDamage;
    if (dynamic_cast<const DiscoActiveSkill*>(&skill)) return AutoSkillRule::DiscoOnDamage;
    return AutoSkillRule::Unsupported;
}

std::optional<EnemyTag> AutoSkillController::UnitTagOf(const ActiveSkill& skill) {
    if (const auto* spawn = dynamic_cast<const SpawnUnitActiveSkill*>(&skill)) return spawn->UnitTag();
    return std::nullopt;
}

void AutoSkillController::Enable(engine::CancellationToken activation) {
    PlayerCore* player = nullptr;
    // A player that cannot be had is treated as absent. Skills given through Inject still start
    // then, but without a player no hit counts as the player's and no health can be read, so only
    // the cooldown and spawn rules can act.
    try {
        player = _lazyPlayer ? _lazyPlayer->GetValue<PlayerCore>() : nullptr;
    } catch (const engine::Exception&) {
        player = nullptr;
    }
    // The battle's player character owns its skills; the scope holds none of its own.
    ActiveSkillsController* controller =
        _skills ? _skills : (player ? player->ActiveSkillsController() : nullptr);
    // The pointers are borrowed: the skills stay owned by their controller and must live as long
    // as the rules that use them.
    std::vector<ActiveSkill*> skills;
    if (controller) {
        for (const auto& skill : controller->Skills()) skills.push_back(skill.get());
    }
    EnableFor(skills, player, std::move(activation));
}

void AutoSkillController::EnableFor(const std::vector<ActiveSkill*>& skills, PlayerCore* player,
                                    engine::CancellationToken activation) {
    // Ends the damage rules of an earlier activation; the coroutines of that activation end with
    // their own token.
    _subscriptions.clear();
    _player = player;
    // The subscriptions end with the activation.
    _cancelled = activation.Register([this, alive = _alive] {
        if (*alive) _subscriptions.clear();
    });
    // The pushback is looked up before any rule starts, because the disco rule needs it even when
    // the disco stands earlier in the list. The first pushback found is the one it yields to; with
    // none, impulse stays null.
    ActiveSkill* impulse = nullptr;
    for (ActiveSkill* skill : skills) {
        if (skill && Rules(*skill) == AutoSkillRule::PushbackOnDamage) {
            impulse = skill;
            break;
        }
    }
    for (ActiveSkill* skill : skills) {
        if (!skill) continue;
        switch (Rules(*skill)) {
            case AutoSkillRule::OnCooldown:
                UseSkillOnCooldown(*skill, activation).Forget();
                break;
            case AutoSkillRule::HealWhenHurt:
                UseSkillOnCooldownAndDamage(*skill, activation).Forget();
                break;
            case AutoSkillRule::SpawnWhenFree:
                // A spawning skill without a unit tag is passed over, since there would be no kind
                // of spawn point to ask about.
                if (const std::optional<EnemyTag> tag = UnitTags(*skill))
                    UseSkillOnCooldownAndAvailablePlace(*skill, *tag, activation).Forget();
                break;
            case AutoSkillRule::PushbackOnDamage:
                UseSkillOnDamage(*skill, activation);
                break;
            case AutoSkillRule::DiscoOnDamage:
                UseSkillOnDamageWithoutImpulse(*skill, impulse, activation);
                break;
            case AutoSkillRule::Unsupported:
                engine::Log::Error("Skill not supported by AutoPlay");
                break;
        }
    }
}

bool AutoSkillController::TryActivate(ActiveSkill& skill) {
    // The HUD's button tests the use condition before it fires; auto play does the same.
    if (_locks && !_locks->IsUnlocked(skill.Data().Condition.get())) return false;
    skill.Activate();
    return true;
}

bool AutoSkillController::IsPlayerDamage(const DamageReceiveEvent& e) const {
    // The cast to Unit gives the pointer the type that Owner is compared as; without a player
    // nothing matches.
    return _player != nullptr && e.Owner == static_cast<const Unit*>(_player);
}

engine::Task<void> AutoSkillController::WaitUntilNotPaused() {
    // Not cancellable: it ends when the game runs again, and the step after it meets the activation.
    PauseManager* pause = _pauseManager;
    // The lambda holds the pause manager itself and not the controller, so polling it reads no
    // member of a controller that may be gone. Without a pause manager the wait ends at once.
    auto paused = [pause] { return pause != nullptr && pause->IsPause(); };
    co_await engine::WaitWhile(paused);
}

engine::Task<void> AutoSkillController::UseSkillOnCooldown(ActiveSkill& skill,
                                                           engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    co_await WaitUntilNotPaused();
    if (!*alive || token.IsCancellationRequested()) co_return;
    // The first use waits only for what is left: with 4 s remaining of a 10 s cooldown it comes
    // after 4 s, and the period of 10 s applies from then on.
    const double remaining = IsReady(skill) ? 0 : skill.RemainingCooldown().TotalSeconds();
    if (remaining > 0) {
        const bool waited =
            co_await engine::Delay(remaining, engine::DelayType::Scaled, token).SuppressCancellationThrow();
        if (!waited || !*alive) co_return;
    }
    TryActivate(skill);
    const double period = skill.Cooldown();
    // A fixed interval from here: a use by hand in between does not move the next tick.
    if (!(period > 0)) co_return;
    auto tick = [this, alive, &skill] {
        if (*alive) TryActivate(skill);
    };
    engine::Task<void> ticks = engine::EveryInterval(period, tick, token, engine::DelayType::Scaled);
    co_await ticks;
}

engine::Task<void> AutoSkillController::UseSkillOnCooldownAndDamage(ActiveSkill& skill,
                                                                    engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    co_await WaitUntilNotPaused();
    // Each pass tests the skill and then sleeps until the player is hit or the cooldown runs out.
    // A pass that could not use the skill therefore waits as well and does not spin.
    while (*alive && !token.IsCancellationRequested()) {
        game::Health* health = _player ? _player->Health() : nullptr;
        // The maximum first: reading it brings the value up to a changed maximum.
        if (IsReady(skill) && health) {
            const float maxValue = health->MaxValue();
            // The comparison is strict: with a maximum of 100 and a threshold of 0.8 the heal is
            // used at 79 but not at 80.
            if (health->Value() < maxValue * _config->HealHpThreshold) TryActivate(skill);
        }
        // With no damage events to wait for, the check above is made once and the rule ends.
        if (!_damageReceived) co_return;
        std::function<bool(const DamageReceiveEvent&)> hit = [this](const DamageReceiveEvent& e) {
            return IsPlayerDamage(e);
        };
        engine::Task<void> wait =
            NextMessageOrDelay(*_damageReceived, std::move(hit), CooldownLeft(skill), token);
        try {
            co_await wait;
        } catch (const engine::OperationCanceledException&) {
            // Cancellation is the normal end of the rule, so the exception stops here.
            co_return;
        }
    }
}

engine::Task<void> AutoSkillController::UseSkillOnCooldownAndAvailablePlace(ActiveSkill& skill, EnemyTag tag,
                                                                            engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    co_await WaitUntilNotPaused();
    while (*alive && !token.IsCancellationRequested()) {
        // A full field leaves the skill ready and unused; the next kill of a matching unit brings
        // the loop back to ask again.
        if (IsReady(skill) && EmptyPoints && EmptyPoints(tag) > 0) TryActivate(skill);
        if (!_enemyKilled) co_return;
        // Only a kill of the same tag wakes the loop, as other kinds do not change the count for
        // this one.
        std::function<bool(const EnemyKilledEvent&)> freed = [tag](const EnemyKilledEvent& e) {
            return e.EnemyUnit != nullptr && e.EnemyUnit->Tag() == tag;
        };
        engine::Task<void> wait =
            NextMessageOrDelay(*_enemyKilled, std::move(freed), CooldownLeft(skill), token);
        try {
            co_await wait;
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
    }
}

void AutoSkillController::UseSkillOnDamage(ActiveSkill& skill, engine::CancellationToken token) {
    // A subscription added after the cancellation would miss the clearing done by the callback in
    // EnableFor, so none is made.
    if (!_damageReceived || token.IsCancellationRequested()) return;
    _subscriptions.push_back(_damageReceived->Subscribe(
        [this, &skill](const DamageReceiveEvent&) {
            if (!IsReady(skill)) return;
            // The frame is noted only when the pushback was really used; a closed condition leaves
            // the hit unmarked.
            if (TryActivate(skill)) _lastFrameImpulseUsed = engine::Time::FrameCount();
        },
        [this](const DamageReceiveEvent& e) { return IsPlayerDamage(e); }));
}

void AutoSkillController::UseSkillOnDamageWithoutImpulse(ActiveSkill& skill, ActiveSkill* impulse,
                                                         engine::CancellationToken token) {
    if (!_damageReceived || token.IsCancellationRequested()) return;
    _subscriptions.push_back(_damageReceived->Subscribe(
        [this, &skill, impulse](const DamageReceiveEvent&) {
            if (!IsReady(skill)) return;
            // A hit the pushback takes, or could take now, is left to it.
            if (impulse && (_lastFrameImpulseUsed == engine::Time::FrameCount() || IsReady(*impulse))) return;
            // The frame is not noted here: the disco yields to the pushback, but the pushback
            // never yields to the disco.
            TryActivate(skill);
        },
        [this](const DamageReceiveEvent& e) { return IsPlayerDamage(e); }));
}

}  // namespace game
