/*
 * Chooses the health class from the unit's runtime type and returns at the first match. A player
 * is settled before the enemy test is reached, and a unit that matches neither case gets the plain
 * kind. The caller owns the result.
 */
#include "game/Battle/Player/HealthFactory.h"

#include "engine/di/Container.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerHealth.h"
#include "game/Battle/Player/ShieldedHealth.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/WorldBossHealth.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

std::unique_ptr<Health> HealthFactory::CreateHealth(Unit& unit, float currentValue,
                                                    IAnimatorForHealth* animator,
                                                    ISoundPlayerForHealth* soundPlayer,
                                                    IEffectPlayerForHealth* effectPlayer,
                                                    engine::Container& resolver) {
    if (auto* player = dynamic_cast<PlayerBase*>(&unit)) {
        // Resolved inside the player branch, so the scope of another unit need not offer this
        // subscriber.
        auto& added = resolver.Resolve<engine::ISubscriber<EffectAddedEvent>>();
        ShieldedHealthPassiveSkill* skill = nullptr;
        // The controller may be null, and the type of the pointer tells TryGetSkill which skill to
        // look for. PlayerBase::Setup stores its controller before it calls here, because this
        // lookup goes through the player.
        if (PassiveSkillsController* skills = player->PassiveSkillsController();
            skills && skills->TryGetSkill(skill)) {
            return std::make_unique<ShieldedHealth>(*player, currentValue, animator, soundPlayer,
                                                    effectPlayer, added, *skill);
        }
        return std::make_unique<PlayerHealth>(*player, currentValue, animator, soundPlayer, effectPlayer,
                                              added);
    }
    // The tag is read only after the cast succeeded.
    if (auto* enemy = dynamic_cast<IEnemy*>(&unit); enemy && enemy->Tag() == EnemyTag::WorldBoss)
        return std::make_unique<WorldBossHealth>(unit, currentValue, animator, soundPlayer, effectPlayer);
    return std::make_unique<Health>(unit, currentValue, animator, soundPlayer, effectPlayer);
}

}  // namespace game
