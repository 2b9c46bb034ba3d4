/*
 * Reacts to three triggers: health running out, a hit dealt and a skill used. Each booster
 * subscribes to its event and acts from the handler, on its own unit or on the unit that was hit.
 * The revive booster spends a stock of usages, while the hit booster alternates between armed and
 * cooling down, with the cooldown's end calling Arm. Subscriptions tied to a unit are made anew
 * when the scope changes.
 */
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/TriggeredBoosters.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

namespace {

// The hit passes the definition's weapon filter (a hit without a weapon counts as None) and its chance.
template <class TData>
bool HitQualifies(const TData& data, const DamageParams& damage) {
    if (!data.ShouldApplyTo(damage.Weapon ? damage.Weapon->_weaponType : WeaponType::None)) return false;
    // A chance of 1 or more passes without a draw; below that, 0.25 passes when the drawn value is
    // under 0.25.
    return data.Chance >= 1 || engine::Random::Value() < data.Chance;
}

}  // namespace

AutoReviveBooster::~AutoReviveBooster() = default;

void AutoReviveBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    // Set before the two calls below, as both do nothing for a booster that is not listening. With
    // Usages at 2, activation leaves 2 uses and a later add makes it 4.
    _listening = true;
    Reactivate(unit, false);
    Listen(unit);
}

void AutoReviveBooster::Listen(Unit* unit) {
    _unit = unit;
    _sub.Dispose();
    if (!_listening || !unit) return;
    if (Health* health = unit->Health()) _sub = health->OnPreDeath.Subscribe([this] { OnPreDeath(); });
}

void AutoReviveBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    // Null when the new scope has no revive controller; pre-death is then ignored and the usages
    // are kept.
    _reviver = resolver.TryResolve<IReviveController>();
    Listen(unit);
}

void AutoReviveBooster::OnPreDeath() {
    auto* player = dynamic_cast<IPlayer*>(_unit);
    if (!player || !_reviver || _usagesLeft <= 0) return;
    // Spent before the revival, so a pre-death raised while it runs already sees the lower count.
    --_usagesLeft;
    _reviver->Revive(*player, EffectData().HpPercentAfterRevival);
}

OnHitWithCooldownBooster::OnHitWithCooldownBooster(const OnHitWithCooldownBoosterData& data,
                                                   ILocksResolver& locksResolver, engine::Container* scope,
                                                   float stackCount, EquipType sourceSlot)
    : WithCooldownBooster(data, locksResolver, stackCount, sourceSlot), _scope(scope) {}

OnHitWithCooldownBooster::~OnHitWithCooldownBooster() = default;

void OnHitWithCooldownBooster::Activate(Unit* unit) {
    if (!IBattleContext::IsBattleScope(_scope)) return;
    // Arm subscribes to _owner, so it has to be set before the base class takes over and the
    // cooldown logic can call back.
    _owner = unit;
    WithCooldownBooster::Activate(unit);
}

void OnHitWithCooldownBooster::Stop(Unit* unit) {
    Disarm();
    WithCooldownBooster::Stop(unit);
}

void OnHitWithCooldownBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    // The effects go first, while Target() still gives the unit that carries them; after the reset
    // below it gives null.
    ForceRemoveEffects();
    _target = engine::Ref<Unit>();
    WithCooldownBooster::OnScopeChanged(unit, resolver);
    _owner = unit;
    // An armed booster is moved to the new owner's event. A disarmed one stays so until its
    // cooldown ends.
    if (_armed) {
        Disarm();
        Arm();
    }
}

void OnHitWithCooldownBooster::Arm() {
    _hits.Dispose();
    _armed = _owner != nullptr;
    if (_owner) _hits = _owner->OnDealDamage.Subscribe([this](const DamageParams& d) { OnDealDamage(d); });
}

void OnHitWithCooldownBooster::Disarm() {
    _hits.Dispose();
    _armed = false;
}

void OnHitWithCooldownBooster::OnDealDamage(const DamageParams& damage) {
    // A hit with the wrong weapon or a failed draw leaves the booster armed, so the next hit gets
    // its own try.
    if (!_armed || !HitQualifies(EffectData(), damage)) return;
    Unit* target = damage.TargetUnit.Get();
    if (!target) return;
    // Disarmed before anything is applied, so damage dealt by the owner as a result cannot trigger
    // a second application. The target is also stored first, because Target() reports it to the
    // base class.
    Disarm();
    _target = engine::Ref<Unit>(target);
    ApplyBoosters();
    StartCooldown();
}

void OnSkillUsedBooster::ChangeStackCount(float delta) {
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    _stackCount = maximum > 0 ? std::clamp(_stackCount, 0.0f, maximum) : std::max(_stackCount, 0.0f);
}

void OnSkillUsedBooster::Activate(Unit* unit) {
    if (!CanApply() || !_skills) return;
    _unit = unit;
    const PartActiveSkillData* skill = EffectData().Skill.Get();
    _sub = _skills->Subscribe(
        [this](const SkillUsedEvent&) {
            if (!_unit) return;
            for (const EffectToApply& entry : EffectData().AppliedBoosters) {
                if (entry.Effect)
                    _unit->AddEffect(entry.Effect.Get(), _stackCount * static_cast<float>(entry.Stacks),
                                     SourceSlot());
            }
        },
        [skill](const SkillUsedEvent& e) {
            // Skills are matched by the address of their data, not by content; a booster without a
            // skill matches no event.
            return skill && e.ActiveSkill && &e.ActiveSkill->Data() == skill;
        });
}

}  // namespace game
