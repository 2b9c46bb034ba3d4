/*
 * Keeps a set of effects on the registered enemies near its unit. The constructor fixes the range
 * and the visual's scale once; Tick compares each enemy's distance with whether it is listed, and
 * calls AddDebuff or RemoveDebuff only when the two disagree. _enemiesWithDebuffs holds the
 * ordered records with their death subscriptions, and _listed is the quick lookup for the same
 * enemies, so AddDebuff writes both. RemoveDebuff takes the effects back, while Forget and
 * OnScopeChanged drop the records alone.
 */
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/DebuffApplyingBooster.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

DebuffApplyingBooster::DebuffApplyingBooster(const DebuffApplyingBoosterData& data,
                                             ILocksResolver& locksResolver, IPlayer& player,
                                             EnemiesContainer& enemiesContainer, EquipType sourceSlot)
    : TypedBoosterEffect(data, locksResolver, sourceSlot),
      _enemiesContainer(enemiesContainer),
      _hasTime(data.Duration > 0) {
    float baseRange = 1;
    if (const std::optional<WeaponInfo> weapon = player.WeaponWithMaxRange();
        weapon && weapon->WeaponCharacteristics)
        baseRange = weapon->WeaponCharacteristics->_attackDistance;
    // A factor of 0.5 and an attack distance of 8 give a range of 4 and a squared range of 16;
    // with a player x scale of 2 the visual's scale is 2.
    const float range = data.RangeBasedOnPlayerRange * baseRange;
    _rangeSqr = range * range;
    const float scaleX = player.Transform().LocalScale().x;
    // A zero scale cannot be divided by, so the range is then used as it is.
    _effectScale = scaleX != 0 ? range / scaleX : range;
}

DebuffApplyingBooster::~DebuffApplyingBooster() = default;

int DebuffApplyingBooster::TimeLeft() const {
    return static_cast<int>(std::ceil(_timeLeft));
}

float DebuffApplyingBooster::NormalizedTime() const {
    return _hasTime ? _timeLeft / EffectData().Duration : 1.0f;
}

void DebuffApplyingBooster::Activate(Unit* unit) {
    if (CanApply()) Reactivate(unit, false);
}

void DebuffApplyingBooster::Reactivate(Unit* unit, bool) {
    _timeLeft = EffectData().Duration;
    if (unit) ShowEffect(*unit);
}

void DebuffApplyingBooster::ShowEffect(Unit& unit) {
    const std::string& name = EffectData().Vfx;
    // Does nothing once a visual is held, so Tick can call this every frame and pick the visual up
    // later if the pool was missing at activation.
    if (_effect || name.empty()) return;
    ObjectPool* pool = unit.Pool();
    if (!pool) return;
    engine::Transform& effect = pool->Get<engine::Transform>(name, &unit.BoosterEffectsTransform());
    effect.SetLocalScale(engine::Vector3(1, 1, 1) * _effectScale);
    _effect = &effect;
}

bool DebuffApplyingBooster::Tick(Unit* unit, float deltaTime) {
    if (unit) {
        ShowEffect(*unit);
        const engine::Vector3 centre = unit->Transform().Position();
        // The registry may change while effects are added: its list is read anew at every step.
        for (std::size_t i = 0; i < _enemiesContainer.GetAvailableEnemies().size(); ++i) {
            IEnemy* enemy = _enemiesContainer.GetAvailableEnemies()[i];
            const engine::Vector3 position = enemy->Transform().Position();
            // Height is ignored: an enemy 3 away on x and 4 on z has a squared distance of 25 and
            // is inside a range of 5, edge included, however high it stands.
            const float dx = position.x - centre.x;
            const float dz = position.z - centre.z;
            const bool inside = _rangeSqr >= dx * dx + dz * dz;
            const bool listed = _listed.contains(enemy);
            if (inside && !listed) {
                AddDebuff(*enemy);
            } else if (!inside && listed) {
                // The list is searched only for an enemy that has just left the range. The loop
                // must end after RemoveDebuff, which erases from the vector being walked.
                for (std::size_t j = 0; j < _enemiesWithDebuffs.size(); ++j) {
                    if (_enemiesWithDebuffs[j].enemy.Get() != enemy) continue;
                    RemoveDebuff(j);
                    break;
                }
            }
        }
    }
    // The time is taken off after the enemies are handled, so the last tick still updates them.
    if (_hasTime) _timeLeft -= deltaTime;
    return !_hasTime || _timeLeft >= 0;
}

void DebuffApplyingBooster::AddDebuff(IEnemy& enemy) {
    for (const EffectToApply& entry : EffectData().Effects) {
        if (const BoosterEffectData* effect = entry.Effect.Get())
            enemy.AddEffect(effect, static_cast<float>(entry.Stacks), EquipType::None);
    }
    Debuffed debuffed;
    debuffed.enemy = &enemy;
    // Death leads to Forget, which drops the record and leaves the effects on the enemy.
    debuffed.dead = enemy.OnDead.Subscribe([this](IEnemy& dead) { Forget(dead); });
    _enemiesWithDebuffs.push_back(std::move(debuffed));
    _listed.insert(&enemy);
}

void DebuffApplyingBooster::RemoveDebuff(std::size_t index) {
    // The record leaves the list before any effect is taken off, so code that runs during the
    // removal no longer finds this enemy among the debuffed.
    Debuffed debuffed = std::move(_enemiesWithDebuffs[index]);
    _enemiesWithDebuffs.erase(_enemiesWithDebuffs.begin() + static_cast<std::ptrdiff_t>(index));
    debuffed.dead.Dispose();
    IEnemy* enemy = debuffed.enemy.Get();
    // The enemy object no longer exists, so there is nothing to take effects from.
    if (!enemy) return;
    _listed.erase(enemy);
    for (const EffectToApply& entry : EffectData().Effects) {
        const BoosterEffectData* effect = entry.Effect.Get();
        if (!effect) continue;
        // A stackable effect may also hold stacks from elsewhere, so only the number AddDebuff
        // gave is withdrawn; other effects are removed whole.
        if (dynamic_cast<const IStackableBoosterData*>(effect))
            enemy->RemoveEffectStacks(effect, static_cast<float>(entry.Stacks), EquipType::None);
        else
            enemy->RemoveEffect(effect);
    }
}

void DebuffApplyingBooster::Forget(const IEnemy& enemy) {
    _listed.erase(&enemy);
    std::erase_if(_enemiesWithDebuffs, [&enemy](const Debuffed& d) { return d.enemy.Get() == &enemy; });
}

// Records are removed from the back, so no erase has to shift later ones. The visual returns to
// the unit's pool, or is destroyed when there is no unit or no pool.
void DebuffApplyingBooster::Stop(Unit* unit) {
    while (!_enemiesWithDebuffs.empty()) RemoveDebuff(_enemiesWithDebuffs.size() - 1);
    _listed.clear();
    engine::Transform* effect = _effect.Get();
    _effect.Reset();
    if (!effect) return;
    if (ObjectPool* pool = unit ? unit->Pool() : nullptr)
        pool->Release(effect);
    else
        engine::Destroy(effect->GetObject());
}

void DebuffApplyingBooster::OnScopeChanged(Unit*, engine::Container&) {
    // The timer, the range and the visual carry on unchanged.
    _enemiesWithDebuffs.clear();
    _listed.clear();
}

}  // namespace game
