/*
 * Each use of the skill spawns one allied unit and starts a detached coroutine that ends that unit
 * when its time is up. Activate gets the tier's template, has the allies' controller spawn from
 * it, initializes the result and hands it to EndLifetime. The template is looked up on first need
 * and then kept. Skill and coroutine share just a cancellation source, so neither has to outlive
 * the other.
 */
#include "game/Battle/Skills/SpawnUnitActiveSkill.h"

#include "engine/async/Delay.h"
#include "engine/di/Container.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/ISummonedAllies.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"

namespace game {

SpawnUnitActiveSkill::SpawnUnitActiveSkill(const SpawnUnitActiveSkillData& data, float cooldown, Unit& player,
                                           engine::Container& resolver, float lifetime, int damage,
                                           PartTier tier, EquipType source)
    : PartActiveSkill(data, cooldown, player, tier, source),
      _resolver(resolver),
      _playerSummonedAlliesController(resolver.TryResolve<ISummonedAllies>()),
      _lifetime(lifetime),
      _damage(damage),
      _resources(resolver.TryResolve<IResourceProvider>()) {}

// Worked out anew on each call: a modifier gained later changes the next summon, while a unit
// already out keeps the seconds it was given.
float SpawnUnitActiveSkill::Duration() const {
    return Player().Parameters().GetSkillDuration(&SkillData(), _lifetime, Source());
}

// Null when the tier has no unit, when no object could be had, or when the object has no IEnemy
// component. A failed load leaves _template empty, so the next call tries again.
const IEnemy* SpawnUnitActiveSkill::UnitTemplate() const {
    if (!_template) {
        const auto found = SkillData().Units.find(Tier());
        if (found == SkillData().Units.end()) return nullptr;
        if (found->second.Object()) {
            _template = found->second.Object();
        } else if (_resources) {
            _template = found->second.Load(*_resources);
        }
    }
    return _template ? _template->GetComponent<IEnemy>() : nullptr;
}

// May load the template as a side effect, since it goes through UnitTemplate.
EnemyTag SpawnUnitActiveSkill::UnitTag() const {
    const IEnemy* unit = UnitTemplate();
    return unit ? unit->Tag() : EnemyTag::Regular;
}

void SpawnUnitActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    const IEnemy* unitTemplate = UnitTemplate();
    if (!unitTemplate || !_playerSummonedAlliesController) return;
    // The damage travels as the booster's stack count: a damage of 40 gives an effect of 40.0
    // stacks. Spawning and Initialize get the same list.
    std::vector<BoosterEffectInfo> effects{
        BoosterEffectInfo(SkillData().DamageBooster.Get(), static_cast<float>(_damage), EquipType::None)};
    const auto [unit, point] = _playerSummonedAlliesController->SpawnUnitFromActiveSkill(
        Source(), *unitTemplate, effects, Player().GetTransform().Position());
    if (!unit) return;
    // Static, so a reference to it stays valid after this call returns.
    static const EnemyBoosterData kNoValues{};
    unit->Initialize(point, effects, kNoValues);
    _lastUnit = unit;
    const float duration = Duration();
    // Written as a negation so that NaN also ends here; `duration <= 0` would let it through to
    // the delay.
    if (!(duration > 0)) return;
    // The scene's end (the player's destruction), the unit's own or its death stops the wait.
    auto source = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {unit->DestroyCancellationToken(), Player().DestroyCancellationToken()}));
    _cts.push_back(source);
    EndLifetime(engine::Ref<IEnemy>(unit), duration, _playerSummonedAlliesController, source).Forget();
}

engine::Task<void> SpawnUnitActiveSkill::EndLifetime(
    engine::Ref<IEnemy> unit, float seconds, ISummonedAllies* allies,
    std::shared_ptr<engine::CancellationTokenSource> source) {
    // Holds nothing of the skill, and keeps its own source: a disposed skill's units still end.
    const engine::CancellationToken token = source->Token();
    // A pooled summon outlives its death: the wait ends with this life, so that a later life of the same
    // object is not cut short.
    Event<IEnemy&>::Subscription died;
    // The subscription is declared outside the `if` because it must last across the wait below.
    // The handler holds the source by value, so cancelling works even after the skill has dropped
    // its share.
    if (IEnemy* living = unit.Get()) died = living->OnDead.Subscribe([source](IEnemy&) { source->Cancel(); });
    const bool ended =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!ended) co_return;
    // Read again after the wait, since the object may have been destroyed meanwhile; a pointer
    // taken before it could dangle.
    IEnemy* alive = unit.Get();
    if (!alive) co_return;
    if (allies) allies->Remove(*alive);
    alive->Explode(false);
}

// Drops this object's shares only: each running EndLifetime has its own shared_ptr, which keeps
// its source alive.
void SpawnUnitActiveSkill::Dispose() {
    _cts.clear();
}

}  // namespace game
