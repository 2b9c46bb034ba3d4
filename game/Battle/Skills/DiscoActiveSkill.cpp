/*
 * Runs a timed aura around the player that puts a booster on enemies inside its radius and takes
 * it off those outside. Activate resets the clock, replaces the cancellation source and starts
 * Run, which calls ApplySkillToEnemies once per frame. When the time is up, that step calls
 * Deactivate, which clears the boosters and cancels the source so that Run stops.
 */
#include "game/Battle/Skills/DiscoActiveSkill.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Battle/Skills/SkillTargets.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/App/UI/VFXContainer.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

DiscoActiveSkill::DiscoActiveSkill(const DiscoActiveSkillData& data, float cooldown, Unit& player,
                                   float duration, engine::Container& resolver, PartTier tier,
                                   EquipType source)
    : PartActiveSkill(data, cooldown, player, tier, source),
      _duration(duration),
      _resolver(resolver),
      _enemies(resolver.TryResolve<EnemiesContainer>()) {}

DiscoActiveSkill::~DiscoActiveSkill() {
    // Run uses this object after each wait, so it must be cancelled before the object goes.
    if (_cts) _cts->Cancel();
}

// Read again on each step, so a change in the player's duration modifiers can move the end of a
// run in progress.
float DiscoActiveSkill::Duration() const {
    return Player().Parameters().GetSkillDuration(&SkillData(), _duration, Source());
}

// The definition's radius is a factor on the main weapon's reach, or on 2.5 without a weapon: a
// factor of 2 then gives 5.
float DiscoActiveSkill::Radius() const {
    Weapon* weapon = Player().MainWeapon();
    return SkillData().DefaultRadius * (weapon ? weapon->AttackDistance() : 2.5f);
}

void DiscoActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    _passedTime = 0;
    // A use during a run restarts it. The old loop has to stop first, or two loops would both
    // advance _passedTime and the time would pass twice as fast.
    if (_cts) _cts->Cancel();
    // Linked to the player's token, so the run also ends when the player is destroyed.
    _cts.emplace(
        engine::CancellationTokenSource::CreateLinkedTokenSource({Player().DestroyCancellationToken()}));
    auto* windows = _resolver.TryResolve<UiWindowsManager>();
    auto* resources = _resolver.TryResolve<IResourceProvider>();
    ObjectPool* pool = Pool();
    // The screen effect is optional: if a service, the pool or the effect's name is missing, the
    // skill runs without it.
    if (windows && resources && pool && !SkillData().UiVFX.ObjectName().empty()) {
        VFXContainer& layer = windows->Show<VFXContainer>();
        if (const auto effect = SkillData().UiVFX.Load(*resources))
            _uiVFX = &pool->Get(effect.get(), layer.Container()
                                                  ? static_cast<engine::Transform*>(layer.Container())
                                                  : &layer.GetTransform());
    }
    Run(_cts->Token()).Forget();
}

engine::Task<void> DiscoActiveSkill::Run(engine::CancellationToken token) {
    // The first step runs in the frame after the use, then one per frame until the run ends. The wait's
    // result is taken into a local: a co_await inside a loop or if condition miscompiles here.
    for (;;) {
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running || token.IsCancellationRequested()) co_return;
        // This step may call Deactivate and cancel the token; the loop then leaves at its next
        // wait.
        ApplySkillToEnemies(static_cast<float>(engine::Time::DeltaTime()));
    }
}

void DiscoActiveSkill::ApplySkillToEnemies(float deltaTime) {
    const BoosterEffectData* booster = SkillData().DiscoBooster.Get();
    const float radius = Radius();
    const engine::Vector3 centre = Player().GetTransform().Position();
    if (_enemies) {
        for (Unit* unit : _enemies->EnumerateTargetsByOwnerFaction(Faction::Player)) {
            auto* enemy = dynamic_cast<IEnemy*>(unit);
            if (!enemy) continue;
            const bool inside = SkillTargets::Within(enemy->GetTransform().Position(), centre, radius);
            // Acts only on a change of state, so an enemy that stays inside does not get the
            // effect again each frame.
            if (inside && !enemy->IsAffectedByStateBooster()) {
                enemy->AddEffect(booster, 1, Source());
            } else if (!inside && enemy->IsAffectedByStateBooster()) {
                enemy->RemoveEffect(booster);
            }
        }
    }
    _passedTime += deltaTime;
    // Checked after the enemies are handled, so the last frame still counts. With a duration of 1
    // and steps of 0.25 the fourth step ends the run; a duration of 0 ends it on the first. The
    // negated test also ends it if the duration is NaN.
    if (!(_passedTime < Duration())) Deactivate();
}

void DiscoActiveSkill::Deactivate() {
    const BoosterEffectData* booster = SkillData().DiscoBooster.Get();
    // Goes over all enemies, not just those in the radius, so none keeps the booster after the
    // run.
    for (Unit* unit : SkillTargets::All(_enemies)) unit->RemoveEffect(booster);
    if (_cts) _cts->Cancel();
    if (ObjectPool* pool = Pool()) pool->Release(_uiVFX.Get());
    // Dropped after the release, since the pool may hand the object to another user.
    _uiVFX = nullptr;
    ReleaseEffectsVFX();
}

void DiscoActiveSkill::Dispose() {
    // The run stops with the player; the booster stays on the enemies.
    if (_cts) _cts->Cancel();
}

}  // namespace game
