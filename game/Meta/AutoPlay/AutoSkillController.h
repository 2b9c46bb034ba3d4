#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

struct DamageReceiveEvent;
struct EnemyKilledEvent;
class ActiveSkillsController;
class AutoPlayConfig;
class ILocksResolver;
class LazyPlayer;
class PauseManager;
class PlayerCore;

// How auto play uses a skill, chosen by the skill's class.
enum class AutoSkillRule : std::uint8_t {
    OnCooldown,        // area damage, attached booster, projectile
    HealWhenHurt,      // heal
    SpawnWhenFree,     // spawned unit
    PushbackOnDamage,  // pushback
    DiscoOnDamage,     // disco: on hits, leaving them to a ready pushback
    Unsupported
};

// Uses the player's active skills while auto play runs, each by the rule of its class. A skill whose
// use condition is closed is not used, as its button would not.
class AutoSkillController final {
public:
    using ActiveSkill = IPartActiveSkill<PartActiveSkillData>;

    AutoSkillController();
    ~AutoSkillController();

    // `skills` and `locks` may be absent: without them no skill is used, or every condition counts as open.
    void Inject(LazyPlayer& player, const AutoPlayConfig& config, PauseManager& pauseManager,
                engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                engine::ISubscriber<EnemyKilledEvent>& enemyKilled, ActiveSkillsController* skills,
                ILocksResolver* locks);

    // Starts the rules of the player's skills for the activation.
    void Enable(engine::CancellationToken activation);
    // Starts the rules of `skills` for `player`; unsupported ones log "Skill not supported by AutoPlay".
    void EnableFor(const std::vector<ActiveSkill*>& skills, PlayerCore* player,
                   engine::CancellationToken activation);

    // The rule of the skill's class.
    static AutoSkillRule RuleOf(const ActiveSkill& skill);
    // The unit kind a spawning skill makes.
    static std::optional<EnemyTag> UnitTagOf(const ActiveSkill& skill);

    // What the controller reads of skills and spawn points; tests replace them for skills made in code.
    std::function<AutoSkillRule(const ActiveSkill&)> Rules = &AutoSkillController::RuleOf;
    std::function<std::optional<EnemyTag>(const ActiveSkill&)> UnitTags = &AutoSkillController::UnitTagOf;
    std::function<std::int32_t(EnemyTag)> EmptyPoints;

private:
    engine::Task<void> UseSkillOnCooldown(ActiveSkill& skill, engine::CancellationToken token);
    engine::Task<void> UseSkillOnCooldownAndDamage(ActiveSkill& skill, engine::CancellationToken token);
    engine::Task<void> UseSkillOnCooldownAndAvailablePlace(ActiveSkill& skill, EnemyTag tag,
                                                           engine::CancellationToken token);
    void UseSkillOnDamage(ActiveSkill& skill, engine::CancellationToken token);
    void UseSkillOnDamageWithoutImpulse(ActiveSkill& skill, ActiveSkill* impulse,
                                        engine::CancellationToken token);
    engine::Task<void> WaitUntilNotPaused();
    bool TryActivate(ActiveSkill& skill);
    bool IsPlayerDamage(const DamageReceiveEvent& e) const;

    LazyPlayer* _lazyPlayer = nullptr;
    const AutoPlayConfig* _config = nullptr;
    PauseManager* _pauseManager = nullptr;
    engine::ISubscriber<DamageReceiveEvent>* _damageReceived = nullptr;
    engine::ISubscriber<EnemyKilledEvent>* _enemyKilled = nullptr;
    ActiveSkillsController* _skills = nullptr;
    ILocksResolver* _locks = nullptr;
    PlayerCore* _player = nullptr;
    std::int64_t _lastFrameImpulseUsed = -1;
    std::vector<engine::Subscription> _subscriptions;
    engine::CancellationRegistration _cancelled;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
