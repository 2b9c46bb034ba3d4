/*
 * Chooses the health class from the unit's runtime type. Players get the shielded or the plain
 * player health, world bosses their own class, and everything else the base class. The starting
 * value and the animator, sound and effect hooks are passed through unchanged.
 */
#include "game/Units/HealthFactory.h"

#include "engine/di/Container.h"
#include "game/Skills/PassiveSkillsController.h"
#include "game/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Units/Enemies/Enemy.h"
#include "game/Units/Health.h"
#include "game/Units/Players/PlayerBase.h"
#include "game/Units/Players/PlayerHealth.h"
#include "game/Units/Players/ShieldedHealth.h"
#include "game/Units/WorldBossHealth.h"

namespace game {

std::unique_ptr<Health> HealthFactory::CreateHealth(Unit& unit, float currentValue,
                                                    IAnimatorForHealth* animator,
                                                    ISoundPlayerForHealth* soundPlayer,
                                                    IEffectPlayerForHealth* effectPlayer,
                                                    engine::Container& resolver) {
    if (auto* player = dynamic_cast<PlayerBase*>(&unit)) {
        // Resolved only on the player path, since both player variants need it and the others do
        // not.
        auto& added = resolver.Resolve<engine::ISubscriber<EffectAddedEvent>>();
        ShieldedHealthPassiveSkill* skill = nullptr;
        // TryGetSkill searches by the pointer's type and fills it. Without a skills controller, or
        // without the skill, the player gets PlayerHealth.
        if (PassiveSkillsController* skills = player->PassiveSkillsController();
            skills && skills->TryGetSkill(skill)) {
            return std::make_unique<ShieldedHealth>(*player, currentValue, animator, soundPlayer,
                                                    effectPlayer, added, *skill);
        }
        return std::make_unique<PlayerHealth>(*player, currentValue, animator, soundPlayer, effectPlayer,
                                              added);
    }
    // The tag counts only on an Enemy; the cast fails for other units, which then fall through to
    // the base class.
    if (auto* enemy = dynamic_cast<Enemy*>(&unit); enemy && enemy->Tag() == EnemyTag::WorldBoss)
        return std::make_unique<WorldBossHealth>(unit, currentValue, animator, soundPlayer, effectPlayer);
    return std::make_unique<Health>(unit, currentValue, animator, soundPlayer, effectPlayer);
}

}  // namespace game
