#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

class IEnemy;
class IResourceProvider;
class ISummonedAllies;

// Summons the tier's allied unit (a turret) on a free spawn point of its tag near the player, with the
// damage booster at the row's damage as stacks; the unit blows up after Duration seconds (never when
// Duration is 0 or less).
class SpawnUnitActiveSkill final : public PartActiveSkill<SpawnUnitActiveSkillData> {
public:
    // The definition must hold a unit for `tier` (the controller leaves the skill out otherwise). The
    // resolver gives the allies' controller and the resource provider; without either nothing is summoned.
    SpawnUnitActiveSkill(const SpawnUnitActiveSkillData& data, float cooldown, Unit& player,
                         engine::Container& resolver, float lifetime, int damage, PartTier tier,
                         EquipType source);

    // The row's duration through the player's skill-duration modifiers, in seconds.
    float Duration() const;
    // The tag of the tier's unit template; Regular when it cannot be loaded.
    EnemyTag UnitTag() const;
    // The unit of the last use, while it lives.
    IEnemy* LastUnit() const { return _lastUnit.Get(); }

    void Activate() override;
    // Forgets the pending lifetimes without cancelling them: they still end their units.
    void Dispose() override;

private:
    const IEnemy* UnitTemplate() const;
    static engine::Task<void> EndLifetime(engine::Ref<IEnemy> unit, float seconds, ISummonedAllies* allies,
                                          std::shared_ptr<engine::CancellationTokenSource> source);

    engine::Container& _resolver;
    ISummonedAllies* _playerSummonedAlliesController;
    float _lifetime;
    int _damage;
    std::vector<std::shared_ptr<engine::CancellationTokenSource>> _cts;
    IResourceProvider* _resources;
    mutable std::shared_ptr<engine::SceneObject> _template;
    engine::Ref<IEnemy> _lastUnit;
};

}  // namespace game
