/*
 * Applies further booster lists when a unit revives, when it dies, or when enough enemies have
 * been killed. The first two listen to one unit's health and apply through a common helper. The
 * third counts kill messages and applies one frame later from a coroutine, which shares a State
 * object with the booster and so learns of its end. OnScopeChanged gives each of them the applier
 * or container of the new scope.
 */
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/DeathAndReviveBoosters.h"

#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

void ApplyAround(BoosterEffectsApplier* applier, const std::vector<BoostersForTargets>& lists, Unit& unit) {
    if (!applier) return;
    for (const BoostersForTargets& list : lists) applier->Process(list, unit, 1);
}

}  // namespace

AfterReviveBooster::~AfterReviveBooster() = default;

void AfterReviveBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    _listening = true;
    Reactivate(unit, false);
}

void AfterReviveBooster::Reactivate(Unit* unit, bool) {
    // Until an Activate has passed CanApply, a scope change that arrives here subscribes to
    // nothing, so a locked booster stays silent.
    if (!_listening) return;
    _player = unit;
    _sub.Dispose();
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) return;
    _sub = health->OnRevive.Subscribe([this] {
        if (_player) ApplyAround(_applier, EffectData().boosters, *_player);
    });
}

void AfterReviveBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    // The revive callback reads _applier when it runs, so it works with the one taken from the
    // latest scope.
    _applier = resolver.TryResolve<BoosterEffectsApplier>();
    Reactivate(unit, true);
}

MobDeathBooster::~MobDeathBooster() = default;

void MobDeathBooster::Activate(Unit* unit) {
    if (CanApply()) Reactivate(unit, false);
}

void MobDeathBooster::Reactivate(Unit* unit, bool) {
    _unit = unit;
    _sub.Dispose();
    if (!unit) return;
    if (Health* health = unit->Health()) _sub = health->OnPreDeath.Subscribe([this] { Fire(); });
    // A unit that is already dead when the booster arrives is handled at once instead of waiting
    // for a death notice.
    if (!unit->IsAlive()) Fire();
}

void MobDeathBooster::Fire() {
    if (_fired || !_unit) return;
    // Set before the lists are applied, so a second death notice, even one raised while applying,
    // finds the work done.
    _fired = true;
    Unit& unit = *_unit;
    const std::string& look = EffectData().vfxOnDeath;
    if (!look.empty()) {
        if (ObjectPool* pool = _resolver->TryResolve<ObjectPool>()) {
            engine::Transform& shown = pool->Get<engine::Transform>(look);
            shown.SetPositionAndRotation(unit.Transform().Position(), engine::Quaternion(1, 0, 0, 0));
        }
    }
    ApplyAround(_resolver->TryResolve<BoosterEffectsApplier>(), EffectData().boostersOnDeath, unit);
}

void MobDeathBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    _resolver = &resolver;
    _unit = unit;
}

EnemyKilledBooster::EnemyKilledBooster(const EnemyKilledBoosterData& data, engine::Container& resolver,
                                       ILocksResolver& locksResolver)
    : TypedBoosterEffect(data, locksResolver, EquipType::None) {
    _state->applier = resolver.TryResolve<BoosterEffectsApplier>();
    if (auto* kills = resolver.TryResolve<engine::ISubscriber<EnemyKilledEvent>>())
        _sub = kills->Subscribe([this](const EnemyKilledEvent& e) { OnEnemyKilled(e); });
}

EnemyKilledBooster::~EnemyKilledBooster() {
    // A coroutine still waiting for its frame holds its own share of the state, so it can read
    // this flag after the booster is gone.
    _state->stopped = true;
}

void EnemyKilledBooster::Activate(Unit*) {
    // The subscription dates from the constructor, so kills counted before activation are
    // discarded here.
    if (CanApply()) _state->kills = 0;
}

void EnemyKilledBooster::Stop(Unit*) {
    _sub.Dispose();
    _state->stopped = true;
}

void EnemyKilledBooster::OnScopeChanged(Unit*, engine::Container& resolver) {
    _state->applier = resolver.TryResolve<BoosterEffectsApplier>();
}

void EnemyKilledBooster::OnEnemyKilled(const EnemyKilledEvent& e) {
    ++_state->kills;
    // With a killCount of 3 the first two kills end here and the third goes on. A message without
    // an enemy unit is counted but applies nothing.
    if (_state->kills < EffectData().killCount || !e.EnemyUnit) return;
    // Locked conditions keep the count but apply nothing.
    if (!CanApply()) return;
    // The enemy is kept by handle and its place taken now: a pooled enemy may be reused before the frame
    // is over.
    engine::Ref<IEnemy> enemy(e.EnemyUnit);
    const engine::Vector3 place = e.EnemyUnit->Transform().Position();
    // The lambda captures nothing, because captures would die with the temporary lambda while the
    // coroutine is still suspended. The parameters live in the coroutine's own frame; data is
    // passed by reference, so the definition must outlast the wait.
    [](std::shared_ptr<State> state, const EnemyKilledBoosterData& data, engine::Ref<IEnemy> killed,
       engine::Vector3 position) -> engine::Task<void> {
        co_await engine::NextFrame();
        // Stop or the destructor may have run during the wait, so this is checked before anything
        // else is touched.
        if (state->stopped) co_return;
        if (state->applier) {
            for (const BoostersForTargets& list : data.boostersForTargets) {
                // The position is the one taken at the kill, while the handle is resolved only
                // now, a frame later.
                state->applier->Process(list.target, position, killed.Get(), list.targetVariable,
                                        list.boosters, 1);
            }
        }
        // The count starts over after the lists have been applied, and also when there was no
        // applier.
        state->kills = 0;
    }(_state, EffectData(), enemy, place)
                                        .Forget();
}

}  // namespace game
